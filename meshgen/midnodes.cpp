// Mid-side nodes of quadratic parts: see midnodes.h.
#include "meshgen/midnodes.h"

#include "input/message.h"
#include "part/partidx.h"

namespace hx {

// Serves parts with node step 2 only: one function reports missing mid-side placement once per
// mode sequence, at mode 1, and the other zeroes node codes in a box, picking nodes by index
// parity.
void blockmidnodes(const Nodegrid&, hxint mode) {
  if (idxtab.nodestep != 2 || mode != 1) return;
  putmsgtext(" error - mid-side nodes of quadratic parts are not built yet: they are not placed");
}

void midmarkclear(const Nodegrid& g, const hxint box[6]) {
  if (idxtab.nodestep != 2) return;
  int ext[3];
  int n = 0;
  for (int d = 0; d < 3; ++d)
    if (box[d] != box[d + 3]) ext[n++] = d;
  if (n == 0) return;
  for (hxint k = box[2]; k <= box[5]; ++k)
    for (hxint j = box[1]; j <= box[4]; ++j)
      for (hxint i = box[0]; i <= box[3]; ++i) {
        const hxint at[3] = {i, j, k};
        bool mid = false;
        if (n == 1) {
          // Offsets count from the lower end, so a line from 3 to 7 marks 4 and 6.
          mid = ((at[ext[0]] - box[ext[0]]) & 1) != 0;
        } else if (n == 2) {
          mid = ((at[ext[0]] & 1) != (at[ext[1]] & 1));
        } else {
          // Node (2,3,5) qualifies; (2,4,5), with two even indices, does not.
          const int even = ((i & 1) == 0) + ((j & 1) == 0) + ((k & 1) == 0);
          mid = even == 1;
        }
        if (!mid) continue;
        const hxint p = g.at(i, j, k);
        if (g.code(p) != -5) g.setcode(p, 0);
      }
}

}  // namespace hx
