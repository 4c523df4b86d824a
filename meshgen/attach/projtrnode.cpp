// A node made by the volume transitions put on the surfaces of the
// attachment regions that hold its fractional index position: see
// attachpass.h.
#include <cmath>

#include "core/gensettings.h"
#include "geometry/projection/projrelax.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/srflist.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

void projtrnode(double fi, double fj, double fk, double p[3]) {
  if (gensettings().shellproj == 0) return;
  const double tol = 1e-5 * std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  const double f[3] = {fi, fj, fk};
  Srflist l;
  for (const Precitem r : precwalk(Plist::surfproj)) {
    (void)r;
    if (!curregfull()) continue;
    bool holds = true;
    for (int d = 0; d < 3 && holds; ++d) {
      const double lo = static_cast<double>(pb(Regionw::lo + d)), hi = static_cast<double>(pb(Regionw::hi + d));
      holds = lo == hi ? std::fabs(f[d] - lo) <= 0.01 : f[d] >= lo - 0.01 && f[d] <= hi + 0.01;
    }
    if (!holds) continue;
    (void)srflistadd(l, sfrecentry());
    if (l.n >= 3) break;
  }
  if (l.n == 0) return;
  sortrows21(l);
  Vec3 q{p[0], p[1], p[2]};
  hxint nwarn = 0;
  projsrflist(q, partcoordkind(), l.entries(), Projnode{0, 0, 0}, tol, nwarn);
  p[0] = q.x, p[1] = q.y, p[2] = q.z;
}

}  // namespace hx
