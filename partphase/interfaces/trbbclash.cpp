// The "trbb" sides that cannot all be placed: see trbbclash.h.
#include "partphase/interfaces/trbbclash.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/brickshape.h"
#include "core/settings.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"
#include "partphase/interfaces/bbmaster.h"
#include "partphase/interfaces/bbslave.h"
#include "transition/driver/trdriver.h"

namespace hx {

namespace {

// A side by its record number, region (full indices) and interface.
struct Trside {
  hxint record = 0;
  hxint reg[6] = {};
  hxint n = 0;
};

struct Side {
  Trside id;
  double t[3] = {}, M[9] = {};
  hxint orient = 0;
  hxint count[3] = {};
  std::vector<double> c[3];  // the placed nodes, Cartesian, i fastest
  double h = 0.0;            // the shortest distance of two neighbouring placed nodes
  bool placed = false;
  bool face = false;  // a face, not an edge or a point

  std::size_t at(hxint i, hxint j, hxint k) const {
    return static_cast<std::size_t>((i - id.reg[0]) + count[0] * ((j - id.reg[1]) + count[1] * (k - id.reg[2])));
  }
  double dist(std::size_t p, std::size_t q) const {
    return std::hypot(c[0][p] - c[0][q], c[1][p] - c[1][q], c[2][p] - c[2][q]);
  }
};

// The side placed onto its master on a copy of its region, as the placing
// would place it, without a word: false when it is not placed.
bool placecopy(const Nodegrid& g, Side& s) {
  const hxint* b = s.id.reg;
  for (int d = 0; d < 3; ++d) s.count[d] = b[d + 3] - b[d] + 1;
  const hxint n = s.count[0] * s.count[1] * s.count[2];
  for (auto& v : s.c) v.assign(static_cast<std::size_t>(n), 0.0);
  std::vector<std::int64_t> words(static_cast<std::size_t>(n));
  for (hxint k = b[2]; k <= b[5]; ++k)
    for (hxint j = b[1]; j <= b[4]; ++j)
      for (hxint i = b[0]; i <= b[3]; ++i) {
        const hxint p = g.at(i, j, k);
        const std::size_t q = s.at(i, j, k);
        for (int d = 0; d < 3; ++d) s.c[d][q] = g.get(d, p);
        words[q] = g.code(p);
      }
  const Nodegrid copy{{Realout(s.c[0].data()), Realout(s.c[1].data()), Realout(s.c[2].data())},
                      words.data(), s.count[0], s.count[1], s.count[2]};
  const hxint box[6] = {1, 1, 1, s.count[0], s.count[1], s.count[2]};
  const hxint quiet = msgstate.msgquiet;
  setmsgquiet(1);
  const hxint open = (s.count[0] > 1) + (s.count[1] > 1) + (s.count[2] > 1);
  s.face = open == 2;
  const hxint result = bbmapslave(s.id.n, box, copy, s.t, s.M, 0, s.orient);
  setmsgquiet(quiet);
  if (result != 0) return false;
  if (genstate.coordkind == 2)
    cyl2cartloc(Realout(s.c[0].data()), Realout(s.c[1].data()), Realout(s.c[2].data()), n);
  s.h = 0.0;
  for (hxint k = b[2]; k <= b[5]; ++k)
    for (hxint j = b[1]; j <= b[4]; ++j)
      for (hxint i = b[0]; i <= b[3]; ++i) {
        const hxint next[3][3] = {{i + 1, j, k}, {i, j + 1, k}, {i, j, k + 1}};
        for (int d = 0; d < 3; ++d) {
          if (next[d][d] > b[d + 3]) continue;
          const double e = s.dist(s.at(i, j, k), s.at(next[d][0], next[d][1], next[d][2]));
          if (e > 0.0 && (s.h == 0.0 || e < s.h)) s.h = e;
        }
      }
  return true;
}

// Two sides of one interface in one frame, on different regions: both
// would lie on the whole master face.
bool oneframe(const Side& a, const Side& b) {
  return a.id.n == b.id.n && std::equal(a.t, a.t + 3, b.t) && std::equal(a.M, a.M + 9, b.M) &&
         !std::equal(a.id.reg, a.id.reg + 6, b.id.reg);
}

std::vector<Trbbgap> gaps;

// The region two sides share (full indices), false when they share none.
bool sharedregion(const Side& a, const Side& b, hxint lo[3], hxint hi[3]) {
  for (int d = 0; d < 3; ++d) {
    lo[d] = std::max(a.id.reg[d], b.id.reg[d]);
    hi[d] = std::min(a.id.reg[d + 3], b.id.reg[d + 3]);
    if (lo[d] > hi[d]) return false;
  }
  return true;
}

// The largest distance between the two places that the two sides would put
// a node they share at, over the region lo..hi they share.
double sharedgap(const Side& a, const Side& b, const hxint lo[3], const hxint hi[3]) {
  double most = 0.0;
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        const std::size_t p = a.at(i, j, k), q = b.at(i, j, k);
        most = std::max(most, std::hypot(a.c[0][p] - b.c[0][q], a.c[1][p] - b.c[1][q], a.c[2][p] - b.c[2][q]));
      }
  return most;
}

// Whether the two sides would put a node they share in different places
// further apart than a tenth of the shorter spacing of their nodes: torn
// whatever the merge. A smaller gap (0 within the rounding of the placing)
// is kept for the merge to judge.
bool torn(const Side& a, const Side& b, std::vector<Trbbgap>& small) {
  Trbbgap t;
  if (!sharedregion(a, b, t.lo, t.hi)) return false;
  const double h = a.h == 0.0 ? b.h : (b.h == 0.0 ? a.h : std::min(a.h, b.h));
  if (h == 0.0) return false;
  const double e = sharedgap(a, b, t.lo, t.hi);
  if (e > 0.1 * h) return true;
  // (Halves at one place too: the merge judges them where it joins them,
  // after any move of its own.)
  t.a = a.id.n;
  t.b = b.id.n;
  t.gap = e > 1e-9 * h ? e : 0.0;
  t.h = h;
  small.push_back(std::move(t));
  return false;
}

// The Cartesian position of node (i, j, k) of g.
void cartesian(const Nodegrid& g, hxint i, hxint j, hxint k, double out[3]) {
  const hxint p = g.at(i, j, k);
  for (int d = 0; d < 3; ++d) out[d] = g.get(d, p);
  if (genstate.coordkind == 2) cyl2cartloc(Realout(&out[0]), Realout(&out[1]), Realout(&out[2]), 1);
}

// The Jacobians at the eight corners of the hexahedron of points p (corner
// a at the low or high end of i, j, k by its bits 1, 2, 4), each taken
// along the growing indices.
void cornerjacobians(const double p[8][3], double J[8]) {
  for (int a = 0; a < 8; ++a) {
    // The edges to the neighbours along i, j and k, each turned to run
    // along its growing index.
    const int high = (a & 1) + (a >> 1 & 1) + (a >> 2 & 1);
    const double sign = high % 2 == 0 ? 1.0 : -1.0;
    double biggest = 0.0;
    J[a] = sign * tettriple(p[a ^ 4], p[a], p[a ^ 2], p[a ^ 1], biggest);
  }
}

// Whether the side, placed alone, would turn over a block of the part that
// shares nodes with it: the hexahedron of the block's corners, whose
// Jacobians are all of one sign before, gets one of the other sign or none.
bool turnsover(const Nodegrid& g, const Side& s, const std::vector<Trblockbox>& blocks) {
  const hxint* r = s.id.reg;
  for (const Trblockbox& b : blocks) {
    bool shares = true;
    for (int d = 0; d < 3 && shares; ++d) shares = b[d] < b[d + 3] && b[d] <= r[d + 3] && r[d] <= b[d + 3];
    if (!shares) continue;
    double before[8][3], after[8][3];
    for (int a = 0; a < 8; ++a) {
      const hxint at[3] = {b[(a & 1) != 0 ? 3 : 0], b[(a & 2) != 0 ? 4 : 1], b[(a & 4) != 0 ? 5 : 2]};
      cartesian(g, at[0], at[1], at[2], before[a]);
      bool inside = true;
      for (int d = 0; d < 3; ++d) inside = inside && r[d] <= at[d] && at[d] <= r[d + 3];
      const std::size_t q = inside ? s.at(at[0], at[1], at[2]) : 0;
      for (int w = 0; w < 3; ++w) after[a][w] = inside ? s.c[w][q] : before[a][w];
    }
    double J0[8], J1[8];
    cornerjacobians(before, J0);
    cornerjacobians(after, J1);
    const double sign = J0[0] > 0.0 ? 1.0 : -1.0;
    double least = bigreal;
    for (const double v : J0) least = std::min(least, sign * v);
    if (least <= 0.0) continue;
    for (const double v : J1)
      if (sign * v <= 1e-6 * least) return true;
  }
  return false;
}

}  // namespace

std::vector<hxint> trbbclashes(const Nodegrid& g, const std::function<bool(hxint)>& placed) {
  std::vector<Side> sides;
  for (const Precitem item : precwalk(Plist::trbb)) {
    // A side whose master lies in the same part follows it through the
    // build's pairs.
    if (pb(Trbbw::samepart) == 1) continue;
    Side s;
    s.id.record = item.number;
    s.id.n = pb(Trbbw::iface);
    for (int w = 0; w < 3; ++w) s.t[w] = pb(Trbbw::shift + w);
    for (int w = 0; w < 9; ++w) s.M[w] = pb(Trbbw::matrix + w);
    s.orient = pb(Trbbw::mapflag);
    if (!curregfull()) continue;
    pbregion(s.id.reg);
    sides.push_back(std::move(s));
  }
  const hxint part = parmget(parm::nparts);
  std::erase_if(gaps, [part](const Trbbgap& t) { return t.part == part; });
  if (sides.empty()) return {};
  for (Side& s : sides) s.placed = placed(s.id.record) && placecopy(g, s);
  std::vector<bool> clash(sides.size(), false);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  std::vector<Trbbgap> small;
  for (std::size_t a = 0; a < sides.size(); ++a)
    for (std::size_t b = a + 1; b < sides.size(); ++b) {
      if (!sides[a].placed || !sides[b].placed) continue;
      const std::size_t before = small.size();
      if (oneframe(sides[a], sides[b]) || torn(sides[a], sides[b], small)) clash[a] = clash[b] = true;
      if (small.size() > before) pairs.emplace_back(a, b);
    }
  // A face side that would flatten or turn over a block of the part beside
  // it reaches that block's face: one given on part of a split face is
  // placed onto the whole master face, over the next block's, and one
  // whose orientation was a guess may be pointed at the wrong master.
  const std::vector<Trblockbox> blocks = trmeshblocks();
  for (std::size_t a = 0; a < sides.size(); ++a)
    if (sides[a].placed && sides[a].face && !clash[a] && turnsover(g, sides[a], blocks)) clash[a] = true;
  std::vector<hxint> out;
  for (std::size_t a = 0; a < sides.size(); ++a)
    if (clash[a]) out.push_back(sides[a].id.record);
  // The gaps of the pairs that stay placed, for the merge.
  for (std::size_t e = 0; e < pairs.size(); ++e) {
    if (clash[pairs[e].first] || clash[pairs[e].second]) continue;
    small[e].part = part;
    gaps.push_back(small[e]);
  }
  return out;
}

const std::vector<Trbbgap>& trbbgaps() { return gaps; }

void trbbgapbuilt(std::size_t k, std::vector<double> places) {
  if (k < gaps.size()) gaps[k].built = std::move(places);
}

void trbbgapnodes(const Nodegrid& g, hxint ntrans) {
  const hxint part = parmget(parm::nparts);
  const hxint n[3] = {g.ni, g.nj, g.nk};
  // A cell around the shared region every way: the layers of both sides'
  // transitions along it, whose middle nodes each side makes of its own.
  const hxint step = std::max<hxint>(idxtab.nodestep, 1);
  for (Trbbgap& t : gaps) {
    if (t.part != part) continue;
    hxint box[6];
    for (int d = 0; d < 3; ++d) {
      box[d] = std::max<hxint>(t.lo[d] - step, 1);
      box[d + 3] = std::min(t.hi[d] + step, n[d]);
    }
    t.seam.clear();
    t.built.clear();
    for (hxint k = box[2]; k <= box[5]; ++k)
      for (hxint j = box[1]; j <= box[4]; ++j)
        for (hxint i = box[0]; i <= box[3]; ++i) {
          const hxint w = g.code(g.at(i, j, k));
          if (isnode(w) && w <= mesh.nnode) t.seam.push_back(w);
        }
    if (ntrans >= 1)
      trnodesin(ntrans, box, [&](const Trnode& r) {
        if (r.node <= mesh.nnode) t.seam.push_back(r.node);
      });
    std::sort(t.seam.begin(), t.seam.end());
    t.seam.erase(std::unique(t.seam.begin(), t.seam.end()), t.seam.end());
    t.masters = bbmasternodenumbers(t.a);
    const std::vector<hxint> other = bbmasternodenumbers(t.b);
    t.masters.insert(t.masters.end(), other.begin(), other.end());
    std::sort(t.masters.begin(), t.masters.end());
    t.masters.erase(std::unique(t.masters.begin(), t.masters.end()), t.masters.end());
  }
}

void trbbclashreset() { gaps.clear(); }

}  // namespace hx
