// Chains of variable-length records kept in one work-space array.
#include "core/wachain.h"

#include "core/workspace.h"

namespace hx {

hxint wachainappend(hxint n, const double* head, hxint nhead, const double* body, hxint nbody) {
  if (walen(n) < 1) {
    waensure(n, 1);
    wasetreal(n, 1, -1.0);
  }
  const hxint l = walen(n);
  const hxint end = l + 1 + nhead + nbody;
  waensure(n, end);
  // The old end word at l becomes the new record's link. On a fresh chain, 2 head and 3 body words
  // give l = 1, end = 7.
  wasetreal(n, l, static_cast<double>(end));
  for (hxint k = 0; k < nhead; ++k) wasetreal(n, l + 1 + k, head[k]);
  for (hxint k = 0; k < nbody; ++k) wasetreal(n, l + 1 + nhead + k, body[k]);
  wasetreal(n, end, -1.0);
  return l;
}

}  // namespace hx
