// Zoning an edge along a curve: see zoneedge.h.
#include "meshgen/attach/zoneedge.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/wordops.h"
#include "geometry/curves/polyproj.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "meshgen/interp/edgewalk.h"
#include "meshgen/interp/midnodes.h"
#include "part/partidx.h"
#include "part/delflags.h"
#include "part/partopts.h"

namespace hx {

namespace {

// Puts the two end nodes of an edge on a polyline, chooses the stretch between them and has
// zonearc or zonearc2d compute the node positions into the caller's arrays. Both forms run the
// zone template; they differ in what follows an end's move, the spatial form dragging cross edges
// through edgedrag and the plane form clearing mid-node marks. zone writes to the caller's
// polyline for a while and restores it before returning. When direction comes back as -1, the
// positions and t run from the line's last node to its first.
hxint mag(hxint v) { return v < 0 ? -v : v; }

template <int dim>
double seglen(const double* pts, hxint a, hxint b) {  // points a and b, from 1
  double s = 0.0;
  for (int d = 0; d < dim; ++d) {
    const double e = pts[dim * (b - 1) + d] - pts[dim * (a - 1) + d];
    s += e * e;
  }
  return std::sqrt(s);
}

// A place is a segment number and the fraction along it. Forward, with segments of length 1, from
// (1, 0.25) to (3, 0.5) the length is 0.75 + 1 + 0.5 = 2.25. Any way other than 1 goes backward
// and counts the gap between point 1 and point npts as a segment.
template <int dim>
double arclen(const double* pts, hxint npts, hxint sa, double pa, hxint sb, double pb, hxint way) {
  // A segment number outside the polyline adds no length, which lets sb be npts itself.
  auto seg = [&](hxint s) { return s >= 1 && s < npts ? seglen<dim>(pts, s, s + 1) : 0.0; };
  double len = 0.0;
  if (way == 1) {
    for (hxint s = sa; s < sb; ++s) len += s == sa ? (1.0 - pa) * seg(s) : seg(s);
    if (sb < npts && pb > 0.0) len += pb * seg(sb);
    return len;
  }
  // Backward: from (sa, pa) down to point 1, across to point npts and down
  // to (sb, pb).
  for (hxint k = sa; k >= 2; --k) len += seglen<dim>(pts, k - 1, k);
  len += seglen<dim>(pts, 1, npts);
  // Stops short of segment sb, which is counted by its remaining part in the next step.
  for (hxint k = npts; k >= sb + 2; --k) len += seglen<dim>(pts, k - 1, k);
  len += (1.0 - pb) * seg(sb);
  if (sa < npts && pa > 0.0) len += pa * seg(sa);
  return len;
}

// The reduced indices of the line's ends, for the messages.
void redends(const Zoneline& line, hxint ra[3], hxint rb[3]) {
  ra[0] = ra[1] = ra[2] = rb[0] = rb[1] = rb[2] = 0;
  redindex(line.a[0], line.a[1], line.a[2], ra[0], ra[1], ra[2]);
  redindex(line.b[0], line.b[1], line.b[2], rb[0], rb[1], rb[2]);
}

// The line is taken to run in one direction with its index growing from a to b; when neither i nor
// j grows, the answer is k.
int running(const Zoneline& line) {
  return line.a[0] < line.b[0] ? 0 : (line.a[1] < line.b[1] ? 1 : 2);
}

void fallbackwarning3d(const Zoneline& line, hxint kind) {
  hxint ra[3], rb[3];
  redends(line, ra, rb);
  const int r = running(line);
  const char letter[3] = {'i', 'j', 'k'};
  // The two directions held fixed: j and k for an i-edge, i and k for a j-edge, i and j for a
  // k-edge.
  const int f1 = r == 0 ? 1 : 0, f2 = r == 2 ? 1 : 2;
  std::string head = " warning - ";
  head.append(1, letter[r]).append("-edge with reduced indices starting at ");
  putmsgtext(head);
  std::string range = "  ";
  range.append(1, letter[f1]).append("=").append(fmti(ra[f1], 5)).append(", ");
  range.append(1, letter[f2]).append("=").append(fmti(ra[f2], 5)).append(" ranging from ");
  range.append(1, letter[r]).append("=").append(fmti(ra[r], 5)).append(" to ").append(fmti(rb[r], 5));
  putmsgtext(range);
  std::string tail = "  cannot be zoned using parameters from the ";
  tail.append(attkindname(kind)).append(" command");
  putmsgtext(tail);
}

void fallbackwarning2d(const Zoneline& line) {
  const int r = line.a[0] < line.b[0] ? 0 : 1;
  const char letter[2] = {'i', 'j'};
  const int f = 1 - r;
  std::string head = " warning - ";
  head.append(1, letter[r]).append("-edge starting at ").append(1, letter[f]).append("=");
  head.append(fmti(line.a[f], 5));
  putmsgtext(head);
  std::string range = " warning   and ranging from ";
  range.append(1, letter[r]).append("=").append(fmti(line.a[r], 5)).append(" to ");
  range.append(fmti(line.b[r], 5));
  putmsgtext(range);
  putmsgtext(" warning   cannot be zoned using specified thickness");
}

// The steps both forms share. Node coordinates go through the grid's dim
// first coordinates; endmoved reports each projected end's move.
template <int dim, class Moved>
bool zone(const Nodegrid& g, double* pts, hxint npts, const Zoneline& line, double* const out[3],
          double* t, hxint kind, const Zonespec& spec, hxint& direction, Moved endmoved) {
  // Stays 0 when the walk follows the line and also on the early return.
  direction = 0;
  const hxint pa = g.at(line.a[0], line.a[1], line.a[2]);
  const hxint pb = g.at(line.b[0], line.b[1], line.b[2]);
  auto P = [&](hxint k) { return pts + dim * (k - 1); };
  auto node = [&](hxint p, double* c) {
    for (int d = 0; d < dim; ++d) c[d] = g.get(d, p);
  };
  auto setnode = [&](hxint p, const double* c) {
    for (int d = 0; d < dim; ++d) g.set(d, p, c[d]);
  };
  auto dist = [&](const double* a, const double* b) {
    double s = 0.0;
    for (int d = 0; d < dim; ++d) s += (a[d] - b[d]) * (a[d] - b[d]);
    return std::sqrt(s);
  };
  auto project = [&](hxint p, const hxint* idx, const double* poly, hxint np, hxint& seg,
                     double& frac) {
    double c[3] = {};
    node(p, c);
    double moved = 0.0;
    if constexpr (dim == 3) projpolyline(c[0], c[1], c[2], poly, np, seg, frac, moved);
    else projpolyline2d(c[0], c[1], poly, np, seg, frac, moved);
    // The grid still holds the old place here, since only the copy c was projected. The new place
    // is stored before endmoved runs, so the callback finds the moved node in the grid.
    double old[3] = {};
    node(p, old);
    setnode(p, c);
    double mv[3] = {};
    for (int d = 0; d < dim; ++d) mv[d] = c[d] - old[d];
    endmoved(idx, old, mv);
  };
  // 2. "cure" and "patch" put the ends on the curve's end points first.
  if (kind == attkind::cure || kind == attkind::patch) {
    double xs[3] = {}, xe[3] = {};
    node(pa, xs);
    node(pb, xe);
    // d1 + d2 is the cost of pairing the first node with point 1 and the last with point npts, d3
    // + d4 that of the opposite pairing.
    const double d1 = dist(P(1), xs), d2 = dist(P(npts), xe), d3 = dist(P(1), xe),
                 d4 = dist(P(npts), xs);
    double s34 = d3 + d4;
    // A tie would go to the opposite pairing. On a curve with distinct end points and the first
    // node the nearer one, this tips it back: d1 = 1, d2 = 2 and a sum of 3 gives 7, and 7 is not
    // <= 3.
    if (d1 + d2 == s34 && dist(P(npts), P(1)) != 0.0 && d1 < d2) s34 = 2.0 * s34 + 1.0;
    if (s34 <= d1 + d2) {
      setnode(pa, P(npts));
      setnode(pb, P(1));
    } else {
      setnode(pa, P(1));
      setnode(pb, P(npts));
    }
  }
  // 3. to 5. The ends on the polyline.
  hxint s0 = 1, s1 = npts - 1;
  double p0 = 0.0, p1 = 1.0;
  if (!line.fixfirst) project(pa, line.a, pts, npts, s0, p0);
  // A line of a single node is finished once that node is projected; no positions are written.
  if (pa == pb) return false;
  if (!line.fixlast) project(pb, line.b, pts, npts, s1, p1);
  // Both ends fell on one segment, so the last is projected again on the polyline from point 2 on.
  // Segments are numbered from that point there, hence the 1 added back to s1.
  if (kind == attkind::patch && s1 == s0 && npts > 2) {
    project(pb, line.b, P(2), npts - 1, s1, p1);
    s1 += 1;
  }
  // 6. and 7. The stretch and the walk.
  const double total = arclen<dim>(pts, npts, 1, 0.0, npts, 0.0, 1);
  // The curve counts as open when the gap between its end points exceeds a thousandth of its
  // length: for length 100, a gap of 0.2 is open and one of 0.05 is not.
  const bool open = total * 0.001 < dist(P(npts), P(1));
  const bool forwardonly =
      kind == attkind::cure || kind == attkind::patch || kind == attkind::splint || open;
  hxint a = 0, b = 0, w = 1;
  hxint first = pa, last = pb;  // the nodes where the walk starts and ends
  double temp[2 * dim] = {};
  const double* poly = pts;
  hxint np = npts;
  // The last node lies earlier on the curve, so the walk starts from it. Where both ways round are
  // allowed, the shorter is taken, and backward on a tie.
  if (s1 < s0) {
    direction = -1;
    first = pb, last = pa;
    w = forwardonly ? 1
                    : (arclen<dim>(pts, npts, s1, p1, s0, p0, -1) <=
                               arclen<dim>(pts, npts, s1, p1, s0, p0, 1)
                           ? -1
                           : 1);
    a = s1, b = s0;
    // The end lies beyond point s0, so the stretch must reach the next point. With s1 = 2, s0 = 5
    // and p0 = 0.4, it runs from 2 to 6: points 2 and 6 give way to the end nodes, and 3, 4 and 5
    // shape the curve between.
    if (w == 1 && s0 < npts && p0 > 0.0) b = s0 + 1;
    // Going down, the start lies between s1 and s1 + 1, so the upper point gives way and s1 is the
    // first true point passed. The test keeps a and b apart.
    if (w == -1 && s1 + 1 < s0) a = s1 + 1;
  } else if (s1 == s0) {
    // Both ends share a segment, so the fractions decide the order and a straight two-point
    // polyline between the nodes replaces the curve.
    if (!(p0 <= p1)) {
      direction = -1;
      first = pb, last = pa;
    }
    node(first, temp);
    node(last, temp + dim);
    poly = temp;
    np = 2;
    a = 1, b = 2;
  } else {
    w = forwardonly ? 1
                    : (arclen<dim>(pts, npts, s0, p0, s1, p1, -1) <=
                               arclen<dim>(pts, npts, s0, p0, s1, p1, 1)
                           ? -1
                           : 1);
    a = s0, b = s1;
    if (w == 1 && s1 < npts && p1 > 0.0) b = s1 + 1;
    // As above with the ends exchanged: point s0 + 1 gives way, and point s0 is passed next.
    if (w == -1 && s0 + 1 < s1) a = s0 + 1;
  }
  // 8. The stretch's end points become the end nodes while zoning.
  double keepa[3] = {}, keepb[3] = {};
  double* mut = poly == pts ? pts : temp;
  // Saved before either is overwritten. zonearc pins the end nodes to points a and b, so these
  // must hold the projected nodes for the ends to stay in place.
  for (int d = 0; d < dim; ++d) {
    keepa[d] = mut[dim * (a - 1) + d];
    keepb[d] = mut[dim * (b - 1) + d];
  }
  node(first, mut + dim * (a - 1));
  node(last, mut + dim * (b - 1));
  // 9. A walk from the last node turns the distribution round.
  const hxint n = mag(line.b[0] - line.a[0]) + mag(line.b[1] - line.a[1]) +
                  mag(line.b[2] - line.a[2]) + 1;
  // The number of corner nodes, and so of fractions in t: an edge from i = 1 to i = 9 with step 2
  // has n = 9 and m = 5.
  const hxint m = (n - 1) / idxtab.nodestep + 1;
  Zonespec z = spec;
  if (direction == -1) {
    // The caller's t is turned round and left so. A first thickness of 0.5 becomes -0.5, the last
    // one of the walk, and in mode 2 the two thicknesses change places.
    revparam(t, m);
    if (z.mode == 1) z.t1 = -spec.t1;
    if (z.mode == 2) std::swap(z.t1, z.t2);
  }
  // 10.
  hxint fallback = 0;
  if constexpr (dim == 3) zonearc(out[0], out[1], out[2], n, mut, a, b, np, t, w, z, fallback);
  else zonearc2d(out[0], out[1], n, mut, a, b, np, t, w, z, fallback);
  for (int d = 0; d < dim; ++d) {
    mut[dim * (b - 1) + d] = keepb[d];
    mut[dim * (a - 1) + d] = keepa[d];
  }
  // 11.
  if (fallback != 0) {
    if constexpr (dim == 3) fallbackwarning3d(line, kind);
    else fallbackwarning2d(line);
  }
  // A fallback to uniform spacing still counts as zoned; it only adds the warning.
  return true;
}

}  // namespace

// The names are padded to six characters, and an unknown kind gives six blanks.
const char* attkindname(hxint kind) {
  static const char* const names[] = {"cur   ", "curs  ", "curf  ", "cure  ",
                                      "edge  ", "patch ", "splint"};
  return kind >= 0 && kind <= 6 ? names[kind] : "      ";
}

bool zoneedge(const Nodegrid& g, double* pts, hxint npts, const Zoneline& line, double* xs,
              double* ys, double* zs, double* t, hxint kind, const Zonespec& spec,
              hxint& direction) {
  if (npts < 1) return false;
  // Marks the direction the line runs in, which edgedrag leaves out when it looks for cross edges.
  const hxint f[3] = {line.a[0] != line.b[0] ? 1 : 0, line.a[1] != line.b[1] ? 1 : 0,
                      line.a[2] != line.b[2] ? 1 : 0};
  double* const out[3] = {xs, ys, zs};
  std::vector<double> scratch(static_cast<std::size_t>(std::max({g.ni, g.nj, g.nk}) + 2));
  return zone<3>(g, pts, npts, line, out, t, kind, spec, direction,
                 [&](const hxint* idx, const double*, const double* mv) {
                   edgedrag(g, idx[0], idx[1], idx[2], f, mv, scratch.data());
                 });
}

bool zoneedge2d(const Nodegrid& g, double* pts, hxint npts, const Zoneline& line, double* xs,
                double* ys, double* t, hxint kind, const Zonespec& spec, hxint& direction) {
  if (npts < 1) return false;
  double* const out[3] = {xs, ys, nullptr};
  return zone<2>(g, pts, npts, line, out, t, kind, spec, direction,
                 [&](const hxint* idx, const double* old, const double* mv) {
                   // The marks are cleared only for a move above 1e-4 of the node's larger
                   // coordinate: at 50, more than 0.005. The box is the node and its direct
                   // neighbours, cut off at the grid's bounds.
                   const double big = std::max(std::fabs(old[0]), std::fabs(old[1]));
                   if (!(std::max(std::fabs(mv[0]), std::fabs(mv[1])) > 1e-4 * big)) return;
                   const hxint i = idx[0], j = idx[1];
                   const hxint box[6] = {std::max<hxint>(i - 1, 1), std::max<hxint>(j - 1, 1), 1,
                                         std::min(i + 1, g.ni), std::min(j + 1, g.nj), 1};
                   midmarkclear(g, box);
                 });
}

double polyarclen(const double* pts, hxint npts, hxint sa, double pa, hxint sb, double pb,
                  hxint way) {
  return arclen<3>(pts, npts, sa, pa, sb, pb, way);
}

double polyarclen2d(const double* pts, hxint npts, hxint sa, double pa, hxint sb, double pb,
                    hxint way) {
  return arclen<2>(pts, npts, sa, pa, sb, pb, way);
}

// Passes the move d of node (i, j, k) on to the part edges that meet it in the two directions
// other than the line's own. In each, the neighbouring partitions on both sides are tried, and an
// edge qualifies only if it is present and its inner node is coded as lying on a curve.
void edgedrag(const Nodegrid& g, hxint i, hxint j, hxint k, const hxint f[3], const double d[3],
              double* scratch) {
  const hxint at[3] = {i, j, k};
  if (i < 1 || j < 1 || k < 1 || i > g.ni || j > g.nj || k > g.nk) return;
  int r = 0;
  while (r < 2 && f[r] == 0) ++r;
  // A node off the partitions of the line's own direction has no cross edge through it.
  const hxint onreduced = r == 0 ? isiindex(i) : (r == 1 ? isjindex(j) : iskindex(k));
  if (onreduced == 0) return;
  hxint red[3] = {0, 0, 0};
  redindex(i, j, k, red[0], red[1], red[2]);
  const hxint s = idxtab.nodestep;
  for (int c = 0; c < 3; ++c) {
    if (c == r) continue;
    for (int side = -1; side <= 1; side += 2) {
      const hxint rn = red[c] + side;
      if (rn < 1 || rn > idxtab.nred[c]) continue;
      const hxint far = mag(idxtab.red[c][rn - 1]);
      const hxint dim[3] = {g.ni, g.nj, g.nk};
      // Only cross edges that lie in the part's arrays.
      if (far == 0 || far > dim[c] || mag(far - at[c]) <= s) continue;
      // The reduced edge from its low end, present in the part.
      hxint low[3] = {red[0], red[1], red[2]};
      if (side < 0) low[c] = rn;
      hxint count = 0;
      if (!bfgetedge(c + 1, low[0], low[1], low[2], count)) continue;
      hxint probe[3] = {i, j, k};
      // The lowest inner corner node of the cross edge on either side. With the node at 9 and step
      // 2, a far end at 1 probes 3 and one at 17 probes 11.
      probe[c] = side < 0 ? far + s : at[c] + s;
      const hxint w = g.code(g.at(probe[0], probe[1], probe[2]));
      if (w != nodeword::curvenode && w != nodeword::curvebound) continue;
      hxint to[3] = {i, j, k};
      to[c] = far;
      // In a cylindrical part the moved node is Cartesian already (its line
      // is zoned so); the cross edge beyond it is walked in Cartesian
      // coordinates too and converted back.
      const bool cyl = partcoordkind() == 2;
      const hxint n = mag(far - at[c]);
      hxint from[3] = {i, j, k}, st[3] = {0, 0, 0};
      st[c] = far > at[c] ? 1 : -1;
      // Starts one node past the moved one, which must not be converted twice. From 9 to 5 the
      // nodes 8, 7, 6 and 5 are converted, which is n = 4.
      from[c] += st[c];
      // Filled by the conversion to Cartesian and read by the one back, so both must cover the
      // same nodes in the same order.
      std::vector<double> ang(static_cast<std::size_t>(n) + 1);
      if (cyl)
        cyl2cartline(g.c[0], g.c[1], g.c[2], Realout(ang.data()), g.ni, g.nj, from[0], from[1],
                     from[2], st[0], st[1], st[2], n);
      edgewalk(g, scratch, i, j, k, to[0], to[1], to[2], d[0], d[1], d[2]);
      if (cyl)
        cart2cylline(g.c[0], g.c[1], g.c[2], Realarr(ang.data()), g.ni, g.nj, from[0], from[1],
                     from[2], st[0], st[1], st[2], n);
    }
  }
}

}  // namespace hx
