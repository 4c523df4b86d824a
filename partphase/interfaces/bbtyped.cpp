// A master side from a grid of typed points: see bbtyped.h.
#include "partphase/interfaces/bbtyped.h"

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/bbstore.h"

namespace hx {

hxint bbtyped(hxint m, hxint start, hxint nr, hxint nc) {
  // Nothing of the interface changes before every point and the
  // transformation have been read: a failed definition keeps the master
  // side the interface had.
  const hxint e99 = bbrec::realwords * (m - 1), e160 = bbrec::words * (m - 1);
  const hxint np = nr * nc;
  // The points grow as they are read: a count the input gives, not the
  // points it holds, must not size anything before they come.
  std::vector<double> x, y, z;
  for (hxint k = 0; k < np; ++k) {
    double p[3];
    hxint i = 0;
    if (readreal(" next x-coordinate:", p[0], i) != Status::ok) return 1;
    if (readreal(" next y-coordinate:", p[1], i) != Status::ok) return 1;
    if (readreal(" next z-coordinate:", p[2], i) != Status::ok) return 1;
    x.push_back(p[0]);
    y.push_back(p[1]);
    z.push_back(p[2]);
  }
  double M[9], t[3], normrec[5];
  hxint n = 1;
  readxform(M, t, n, normrec);
  if (n < 1) return 1;
  for (hxint k = 0; k < np; ++k) {
    const auto u = static_cast<std::size_t>(k);
    const double p[3] = {x[u], y[u], z[u]};
    x[u] = M[0] * p[0] + M[1] * p[1] + M[2] * p[2] + t[0];
    y[u] = M[3] * p[0] + M[4] * p[1] + M[5] * p[2] + t[1];
    z[u] = M[6] * p[0] + M[7] * p[1] + M[8] * p[2] + t[2];
    wasetreal(wa::surfaces, start + 1 + k, x[u]);
    wasetreal(wa::surfaces, start + 1 + np + k, y[u]);
    wasetreal(wa::surfaces, start + 1 + 2 * np + k, z[u]);
    wasetint(wa::surfaces, start + 1 + 3 * np + k, k + 1);
  }
  wasetreal(wa::bbif99, e99 + 1, static_cast<double>(np));
  // Corners: the first point, the end of the first group, the last point,
  // the start of the last group; twice.
  const hxint corner[4] = {1, nc, np, (nr - 1) * nc + 1};
  for (const hxint at : {2, 16})
    for (int c = 0; c < 4; ++c) {
      const auto u = static_cast<std::size_t>(corner[c] - 1);
      wasetreal(wa::bbif99, e99 + at + 3 * c, x[u]);
      wasetreal(wa::bbif99, e99 + at + 3 * c + 1, y[u]);
      wasetreal(wa::bbif99, e99 + at + 3 * c + 2, z[u]);
    }
  wasetreal(wa::bbif99, e99 + 14, static_cast<double>(nc));
  wasetreal(wa::bbif99, e99 + 15, static_cast<double>(nr));
  const hxint words[12] = {0, 1, nc, nr, start, waint(wa::bbifint, e160 + 6), 1, 6, 1, nc, 1, nr};
  for (hxint w = 0; w < 12; ++w) wasetint(wa::bbifint, e160 + 1 + w, words[w]);
  return 0;
}

}  // namespace hx
