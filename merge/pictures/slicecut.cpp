// The section of the merged mesh by the slicing plane: see slicecut.h.
#include "merge/pictures/slicecut.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/grafpar.h"
#include "part/meshcounts.h"
#include "part/slice.h"

namespace hx {

namespace {

// The cut into room for k polygons (in the array's first section) and m
// points (gathered here, then stored in the second).
struct Cut {
  std::vector<double> x, y, z;
  Sectionlists out{};
  Cut(hxint k, hxint m)
      : x(static_cast<std::size_t>(m)), y(static_cast<std::size_t>(m)), z(static_cast<std::size_t>(m)) {
    const hxint n = mesh.nnode;
    out = Sectionlists{wordptr(wabase(wa::slicepoly)), 0, k, x.data(), y.data(), z.data(), 0, m, 0};
    const std::int64_t* t = wordptr(wabase(wa::work7));
    sliceelems(t + nodecolpos(n, Nodecol::x, 1) - 1, t + nodecolpos(n, Nodecol::y, 1) - 1,
               t + nodecolpos(n, Nodecol::z, 1) - 1, parmget(parm::nparts), grafpar.slice, out);
  }
};

}  // namespace

void mrgslice() {
  Slicestate& s = merge::slicestate;
  if (grafpar.sliceon != 1) return;
  s = Slicestate{};
  const hxint n = mesh.nnode;
  if (mesh.nbrick8 + mesh.nbrick20 <= 0 || n <= 0 || walen(wa::work7) < nodecols * n) return;
  const hxint len = walen(wa::slicepoly);
  hxint k = std::min(static_cast<hxint>(std::pow(static_cast<double>(mesh.nbrick8), 0.67)), len / 10);
  hxint m = (len - 10 * k) / 6;
  // An empty array has no base of its own: room is made before any cut.
  if (len == 0) waensure(wa::slicepoly, 10);
  auto c = std::make_unique<Cut>(k, m);
  if (c->out.ovf != 0) {
    // Too small: the array made as long as the cut needs, and cut again.
    k = c->out.npoly;
    m = c->out.npt;
    waensure(wa::slicepoly, std::max<hxint>(10 * k + 6 * m, 10));
    c = std::make_unique<Cut>(k, m);
    if (c->out.ovf != 0) return;
  }
  const Sectionlists& out = c->out;
  // The x, y and z lists, each following the used part of the one before.
  const hxint p0 = wabase(wa::slicepoly) + 10 * k;
  for (hxint p = 0; p < out.npt; ++p) {
    const auto i = static_cast<std::size_t>(p);
    wsetr(p0 + p, c->x[i]);
    wsetr(p0 + out.npt + p, c->y[i]);
    wsetr(p0 + 2 * out.npt + p, c->z[i]);
  }
  s.npoly = out.npoly;
  s.npt = out.npt;
  s.room = k;
}

void slicepoint(hxint p, double c[3]) {
  const Slicestate& s = merge::slicestate;
  const hxint p0 = wabase(wa::slicepoly) + 10 * s.room;
  for (int a = 0; a < 3; ++a) c[a] = wgetr(p0 + a * s.npt + p - 1);
}

bool slicesection(const std::int64_t*& recs, hxint& npoly, std::vector<double>& x, std::vector<double>& y,
                  std::vector<double>& z) {
  const Slicestate& s = merge::slicestate;
  npoly = 0;
  x.clear(), y.clear(), z.clear();
  if (grafpar.sliceon != 1 || s.npoly < 1 || walen(wa::slicepoly) < 10 * s.room + 3 * s.npt) return false;
  recs = wordptr(wabase(wa::slicepoly));
  npoly = s.npoly;
  for (hxint p = 1; p <= s.npt; ++p) {
    double c[3];
    slicepoint(p, c);
    x.push_back(c[0]), y.push_back(c[1]), z.push_back(c[2]);
  }
  return true;
}

void slicereset() { merge::slicestate = Slicestate{}; }

}  // namespace hx
