// The pairing of same-part interface regions and the node tables of edge
// pairs: see bbpair.h.
#include "meshgen/attach/bbpair.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

hxint mag(hxint v) { return v < 0 ? -v : v; }
hxint full(int d, hxint r) { return r >= 1 && r <= idxtab.nred[d] ? mag(idxtab.red[d][r - 1]) : 0; }

// Corner l (1..4) of a region: 1 the low corner, 3 the high one; for a face
// the four go round it, for an edge 1 and 4, 2 and 3 coincide.
void corner(const hxint r[6], int l, hxint out[3]) {
  const hxint i1 = r[0], j1 = r[1], k1 = r[2], i2 = r[3], j2 = r[4], k2 = r[5];
  switch (l) {
    case 1: out[0] = i1, out[1] = j1, out[2] = k1; break;
    case 2:
      if (i1 == i2) out[0] = i1, out[1] = j2, out[2] = k1;
      else out[0] = i2, out[1] = j1, out[2] = k1;
      break;
    case 3: out[0] = i2, out[1] = j2, out[2] = k2; break;
    default:
      if (i1 == i2 || j1 == j2) out[0] = i1, out[1] = j1, out[2] = k2;
      else out[0] = i1, out[1] = j2, out[2] = k1;
      break;
  }
}

// The two extents (full node counts) of the directions a region varies in,
// the larger first; the number above 1.
struct Shape {
  hxint big = 1, small = 1;
  int count = 0;
};
Shape shapeof(const hxint r[6]) {
  hxint e[3];
  int n = 0;
  for (int d = 0; d < 3; ++d) {
    const hxint c = full(d, r[d + 3]) - full(d, r[d]) + 1;
    if (c > 1 && n < 2) e[n++] = c;
  }
  Shape s;
  s.count = n;
  if (n >= 1) s.big = e[0];
  if (n == 2) {
    s.small = std::min(e[0], e[1]);
    s.big = std::max(e[0], e[1]);
  }
  return s;
}

// The corner correspondences: corner l of the master goes to corner c(l) of
// the slave.
constexpr int orient[8][4] = {{1, 2, 3, 4}, {1, 4, 3, 2}, {2, 3, 4, 1}, {2, 1, 4, 3},
                              {3, 4, 1, 2}, {3, 2, 1, 4}, {4, 1, 2, 3}, {4, 3, 2, 1}};

// An interface side: its region (reduced) and its transformation.
struct Side {
  hxint region[6];
  double t[3], m[9];
  hxint mapflag = 0;
};
Side readside(const Precrec& r) {
  Side s;
  for (int w = 0; w < 6; ++w) s.region[w] = r[Regionw::i1 + w];
  for (int c = 0; c < 3; ++c) s.t[c] = r[Bbw::shift + c];
  for (int c = 0; c < 9; ++c) s.m[c] = r[Bbw::matrix + c];
  s.mapflag = r[Bbw::mapflag];
  return s;
}

// Corner l of a side placed by its transformation, in global Cartesian
// coordinates.
void placed(const Nodegrid& g, const Side& s, int l, double out[3]) {
  hxint c[3];
  corner(s.region, l, c);
  const hxint p = g.at(full(0, c[0]), full(1, c[1]), full(2, c[2]));
  double x = g.get(0, p), y = g.get(1, p), z = g.get(2, p);
  if (partcoordkind() == 2) {
    pol2cartip(x, y);
    lcstoglobal(x, y, z);
  }
  const double v[3] = {x, y, z};
  for (int d = 0; d < 3; ++d) out[d] = s.m[3 * d] * v[0] + s.m[3 * d + 1] * v[1] + s.m[3 * d + 2] * v[2] + s.t[d];
}

// The correspondence row (0..7) of the slave a against its master b.
int correspondence(const Nodegrid& g, const Side& a, const Side& b, bool face) {
  if (a.mapflag >= 1 && a.mapflag <= 8) return static_cast<int>(a.mapflag - 1);
  double pa[4][3], pb[4][3];
  hxint ca[4][3], cb[4][3];
  for (int l = 1; l <= 4; ++l) {
    placed(g, a, l, pa[l - 1]);
    placed(g, b, l, pb[l - 1]);
    corner(a.region, l, ca[l - 1]);
    corner(b.region, l, cb[l - 1]);
  }
  double best = 3.16e18;
  int row = 0;
  for (int o = 0; o < 8; ++o) {
    double score = 0.0;
    int same = 0;
    for (int l = 0; l < 4; ++l) {
      const int c = orient[o][l] - 1;
      score += std::sqrt((pb[l][0] - pa[c][0]) * (pb[l][0] - pa[c][0]) +
                         (pb[l][1] - pa[c][1]) * (pb[l][1] - pa[c][1]) +
                         (pb[l][2] - pa[c][2]) * (pb[l][2] - pa[c][2]));
      bool eq = true;
      for (int d = 0; d < 3; ++d) eq = eq && full(d, cb[l][d]) == full(d, ca[c][d]);
      same += eq ? 1 : 0;
    }
    if (same >= 2) return o;
    if (face ? score < best : best - score > 1e-5 * score) {
      best = score;
      row = o;
    }
  }
  return row;
}

bool inbox(const hxint r[6], hxint i, hxint j, hxint k) {
  return i >= r[0] && i <= r[3] && j >= r[1] && j <= r[4] && k >= r[2] && k <= r[5];
}

// The count of marks set.
void counted(hxint marks) {
  if (marks == 0) return;
  addnewmarks(marks);
}

// Mode 2: the slave's nodes (but its corners), edges and faces outside its
// master's box.
void markoutside(hxint n, const Side& a, const Side& b) {
  const hxint* r = a.region;
  hxint marks = 0;
  hxint cs[4][3];
  for (int l = 1; l <= 4; ++l) corner(r, l, cs[l - 1]);
  for (hxint k = r[2]; k <= r[5]; ++k)
    for (hxint j = r[1]; j <= r[4]; ++j)
      for (hxint i = r[0]; i <= r[3]; ++i) {
        bool iscorner = false;
        for (const auto& c : cs) iscorner = iscorner || (c[0] == i && c[1] == j && c[2] == k);
        if (!iscorner && !inbox(b.region, i, j, k)) marks += bfsetbit(n, bfnodes, i, j, k) ? 1 : 0;
      }
  for (int d = 0; d < 3; ++d) {
    if (r[d] == r[d + 3]) continue;
    hxint top[3] = {r[3], r[4], r[5]};
    --top[d];
    for (hxint k = r[2]; k <= top[2]; ++k)
      for (hxint j = r[1]; j <= top[1]; ++j)
        for (hxint i = r[0]; i <= top[0]; ++i) {
          hxint e[3] = {i, j, k};
          ++e[d];
          if (inbox(b.region, i, j, k) && inbox(b.region, e[0], e[1], e[2])) continue;
          if (smoothnode(i, j, k) || smoothnode(e[0], e[1], e[2])) continue;
          marks += bfsetbit(n, bfedgei + d, i, j, k) ? 1 : 0;
        }
  }
  int flat = -1, spans = 0;
  for (int d = 0; d < 3; ++d) {
    if (r[d] == r[d + 3]) flat = d;
    else ++spans;
  }
  if (spans == 2 && flat >= 0) {
    hxint top[3] = {r[3], r[4], r[5]};
    for (int d = 0; d < 3; ++d)
      if (d != flat) --top[d];
    for (hxint k = r[2]; k <= top[2]; ++k)
      for (hxint j = r[1]; j <= top[1]; ++j)
        for (hxint i = r[0]; i <= top[0]; ++i) {
          hxint far[3] = {i, j, k};
          for (int d = 0; d < 3; ++d)
            if (d != flat) ++far[d];
          if (inbox(b.region, i, j, k) && inbox(b.region, far[0], far[1], far[2])) continue;
          marks += bfsetbit(n, bffacei + flat, i, j, k) ? 1 : 0;
        }
  }
  counted(marks);
}

// The reduced unit steps from corner p to corner q of a region: the
// direction and the count; false when the two do not lie on one line.
bool sideof(const hxint p[3], const hxint q[3], int& d, hxint& sign, hxint& count) {
  int diff = 0;
  for (int e = 0; e < 3; ++e)
    if (p[e] != q[e]) {
      d = e;
      ++diff;
    }
  if (diff != 1) return false;
  sign = q[d] > p[d] ? 1 : -1;
  count = mag(q[d] - p[d]);
  return true;
}

// Copies the edge bits along the master side from corner p to corner q onto
// the slave side from corner s to corner t, unit edge by unit edge.
hxint copyside(hxint n, const hxint p[3], const hxint q[3], const hxint s[3], const hxint t[3]) {
  int dm = 0, ds = 0;
  hxint sm = 0, ss = 0, cm = 0, cs = 0;
  if (!sideof(p, q, dm, sm, cm) || !sideof(s, t, ds, ss, cs) || cm != cs) return 0;
  hxint marks = 0;
  for (hxint u = 0; u < cm; ++u) {
    hxint em[3] = {p[0], p[1], p[2]}, es[3] = {s[0], s[1], s[2]};
    em[dm] += sm > 0 ? u : -u - 1;  // the unit edge starts at its lower node
    es[ds] += ss > 0 ? u : -u - 1;
    if (bfgetbit(n, bfedgei + dm, em[0], em[1], em[2]))
      marks += bfsetbit(n, bfedgei + ds, es[0], es[1], es[2]) ? 1 : 0;
  }
  return marks;
}

// Mode 1: the master's marks copied to the slave through the
// correspondence: the edges of an edge region, the four sides and the face
// of a face region.
void copymarks(hxint n, const Side& a, const Side& b, int row, bool face) {
  hxint ca[4][3], cb[4][3];
  for (int l = 1; l <= 4; ++l) {
    corner(a.region, l, ca[l - 1]);
    corner(b.region, l, cb[l - 1]);
  }
  auto to = [&](int l) { return ca[orient[row][l] - 1]; };
  hxint marks = 0;
  if (!face) {
    marks += copyside(n, cb[0], cb[1], to(0), to(1));
  } else {
    for (int l = 0; l < 4; ++l) marks += copyside(n, cb[l], cb[(l + 1) % 4], to(l), to((l + 1) % 4));
    // The face cells, by the corners' correspondence along the two sides.
    int d1 = 0, d2 = 0, e1 = 0, e2 = 0;
    hxint s1 = 0, s2 = 0, t1 = 0, t2 = 0, c1 = 0, c2 = 0, f1 = 0, f2 = 0;
    const bool ok = sideof(cb[0], cb[1], d1, s1, c1) && sideof(cb[0], cb[3], d2, s2, c2) &&
                    sideof(to(0), to(1), e1, t1, f1) && sideof(to(0), to(3), e2, t2, f2) &&
                    c1 == f1 && c2 == f2;
    int flatm = 3 - d1 - d2, flats = 3 - e1 - e2;
    if (ok) {
      for (hxint u = 0; u < c1; ++u)
        for (hxint v = 0; v < c2; ++v) {
          hxint m[3] = {cb[0][0], cb[0][1], cb[0][2]}, s[3] = {to(0)[0], to(0)[1], to(0)[2]};
          m[d1] += s1 > 0 ? u : -u - 1;
          m[d2] += s2 > 0 ? v : -v - 1;
          s[e1] += t1 > 0 ? u : -u - 1;
          s[e2] += t2 > 0 ? v : -v - 1;
          if (bfgetbit(n, bffacei + flatm, m[0], m[1], m[2]))
            marks += bfsetbit(n, bffacei + flats, s[0], s[1], s[2]) ? 1 : 0;
        }
    }
  }
  counted(marks);
}

}  // namespace

bool smoothnode(hxint i, hxint j, hxint k) {
  const hxint ni = idxtab.nred[0], nj = idxtab.nred[1];
  const hxint bit = ((k - 1) * nj + (j - 1)) * ni + (i - 1);
  if (bit < 0 || bit / 64 >= walen(wa::smoothbits)) return false;
  return bfget1(wordptr(wabase(wa::smoothbits)), bit) != 0;
}

void bbpairmark(hxint n, const Nodegrid& g, hxint mode) {
  for (const Precitem item : precwalk(Plist::bbpairs)) {
    (void)item;
    const Precrec ra;
    if (ra[Bbw::normal] != 0.0) continue;
    const Side a = readside(ra);
    const Shape sa = shapeof(a.region);
    const hxint master = ra[Bbw::side];
    std::optional<Side> b;
    for (const Precitem r : precwalk(Plist::bb)) {
      const Precrec rb;
      if (r.number != master || rb[Bbw::iface] != ra[Bbw::iface] || rb[Bbw::normal] != 0.0) continue;
      const Side s = readside(rb);
      const Shape sb = shapeof(s.region);
      if (sb.count != sa.count || sb.big != sa.big || sb.small != sa.small) continue;
      b = s;
      break;
    }
    if (!b) continue;
    const bool face = sa.count == 2;
    const int row = correspondence(g, a, *b, face);
    if (mode == 2) markoutside(n, a, *b);
    else if (mode == 1) copymarks(n, a, *b, row, face);
  }
}

void edgenodetab(const hxint* pairs, hxint count, std::vector<std::array<hxint, 51>>& table) {
  for (hxint e = 0; e < count; ++e) {
    for (int side = 0; side < 2; ++side) {
      const hxint* w = pairs + 14 * e + 7 * side;
      hxint lo[3], hi[3], rlo[3] = {}, rhi[3] = {};
      for (int d = 0; d < 3; ++d) {
        lo[d] = std::min(w[d], w[d + 3]);
        hi[d] = std::max(w[d], w[d + 3]);
      }
      redindex(lo[0], lo[1], lo[2], rlo[0], rlo[1], rlo[2]);
      redindex(hi[0], hi[1], hi[2], rhi[0], rhi[1], rhi[2]);
      const hxint steps = (rhi[0] - rlo[0]) + (rhi[1] - rlo[1]) + (rhi[2] - rlo[2]) - 1;
      hxint at[3] = {rlo[0], rlo[1], rlo[2]};
      for (hxint s = 0; s < steps; ++s) {
        for (int d = 0; d < 3; ++d)
          if (at[d] < rhi[d]) ++at[d];
        const hxint node[3] = {full(0, at[0]), full(1, at[1]), full(2, at[2])};
        bool found = false;
        for (const auto& t : table) {
          if (t[0] == node[0] && t[1] == node[1] && t[2] == node[2]) found = true;
          for (int alt = 34; alt <= 43 && !found && t[static_cast<std::size_t>(alt)] > 0; alt += 3)
            found = t[static_cast<std::size_t>(alt)] == node[0] &&
                    t[static_cast<std::size_t>(alt + 1)] == node[1] &&
                    t[static_cast<std::size_t>(alt + 2)] == node[2];
          if (found) break;
        }
        if (found) continue;
        std::array<hxint, 51> entry{};
        entry[0] = node[0], entry[1] = node[1], entry[2] = node[2];
        table.push_back(entry);
      }
    }
  }
}

}  // namespace hx
