// The walk of the part-phase quality measures: see qualwalk.h.
#include "partphase/pictures/qualwalk.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/gensettings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/partwalk.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

namespace {

// Hands a visitor the elements, or pairs of line segments, in the regions of the measure list,
// with their values of one measure kind. qualwalk splits a region at the reduced indices into
// blocks and faces, and Walker::box steps through the nodes of one such box and sends them to
// solid, face or lines. These gather coordinates, ask the registered kernels for values and finish
// in hand. One Qualelem and its scratch arrays are reused throughout, so a visitor must copy what
// it wants to keep.
constexpr double tiny = 3.16e-18;
constexpr double degrees = 0.017453292519943295;  // pi / 180

// The node offsets of a solid, first corner (0, 0, 0): the linear
// hexahedron, and the 27 positions of the quadratic one (its 20 first).
constexpr int hex8[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                            {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
constexpr int hex27[27][3] = {
    {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2},
    {0, 2, 2}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}, {1, 0, 2}, {2, 1, 2},
    {1, 2, 2}, {0, 1, 2}, {0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}, {0, 1, 1},
    {2, 1, 1}, {1, 0, 1}, {1, 2, 1}, {1, 1, 0}, {1, 1, 2}, {1, 1, 1}};
// A face's offsets in its two spanned directions (the lower first): the
// linear corners; the quadratic corners, mid-sides and centre.
constexpr int face4[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int face9[9][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0},
                             {2, 1}, {1, 2}, {0, 1}, {1, 1}};

// The interval [r, e] of reduced index r in direction d within the bounds
// lo .. hi; false for none.
bool interval(int d, hxint r, hxint lo, hxint hi, hxint& e) {
  // A full index of 0 separates pieces, and an index between two zeros stands alone as a sheet.
  // With full indices 1 5 0 9 0 12 15, the bounds 1 to 7 give the intervals 1-2, 4-4 and 6-7.
  const hxint n = idxtab.nred[d];
  if (redfull(d, r) == 0) return false;
  if (lo == hi) {
    e = r;
  } else if (r == 1) {
    e = n >= 2 && redfull(d, 2) != 0 ? 2 : 1;
  } else if (r == n) {
    // Unless a 0 precedes it, the last index has already served as the end of the interval opened
    // at n - 1.
    if (redfull(d, n - 1) != 0) return false;
    e = n;
  } else if (redfull(d, r - 1) == 0 && redfull(d, r + 1) == 0) {
    e = r;
  } else if (r >= hi || redfull(d, r + 1) == 0) {
    return false;
  } else {
    e = r + 1;
  }
  return true;
}

class Walker {
 public:
  // The visitor is held by reference and the coordinate addresses are taken once, so the visitor
  // must outlive the walker and the arrays must not move while it is in use.
  Walker(hxint type, const std::function<void(const Qualelem&)>& visit)
      : type(type), su(qualsetup()), visit(visit), K(qualkernels) {
    X = wordptr(wabase(wa::xcoord));
    Y = wordptr(wabase(wa::ycoord));
    Z = wordptr(wabase(wa::zcoord));
    e.linear = su.step == 1;
  }

  // A full-index box lo .. hi (flat: the direction it is flat in, or -1).
  void box(const hxint lo[3], const hxint hi[3], int flat) {
    const hxint s = su.step;
    if (type >= 11 && type <= 13) return lines(lo, hi, type - 11);
    hxint last[3];
    // The last first corner lies one element before hi: for 1 to 9 with step 2 it is 7. In the
    // flat direction it is lo itself, which gives a single layer of faces.
    for (int d = 0; d < 3; ++d) last[d] = d == flat ? lo[d] : hi[d] - s;
    hxint p[3];
    for (p[2] = lo[2]; p[2] <= last[2]; p[2] += s)
      for (p[1] = lo[1]; p[1] <= last[1]; p[1] += s)
        for (p[0] = lo[0]; p[0] <= last[0]; p[0] += s) {
          if (flat < 0) solid(p, last);
          else face(p, last, flat);
        }
  }

 private:
  hxint type;
  Qualsetup su;
  const std::function<void(const Qualelem&)>& visit;
  const Qualkernels& K;
  const std::int64_t *X = nullptr, *Y = nullptr, *Z = nullptr;
  Qualelem e;
  Gaussout g, gn;
  // Gathered coordinates (from 1), of the element and of its neighbour.
  double gx[28] = {}, gy[28] = {}, gz[28] = {};
  double hx[28] = {}, hy[28] = {}, hz[28] = {};
  hxint ml[27] = {};   // the measure list (positions of the gathered arrays)
  hxint dl[9] = {};    // a face's distinct positions
  hxint nb[27] = {};   // the neighbour's nodes
  hxint ndl[9] = {};

  // Node numbers start at 1 and run fastest in i: with ni 5 and nj 4, node (2, 3, 2) is 2 + 5 * (2
  // + 4 * 1) = 32.
  hxint node(hxint i, hxint j, hxint k) const { return i + su.ni * ((j - 1) + su.nj * (k - 1)); }

  // Coordinates of nodes 0..n-1 into positions 1..n, in Cartesian form.
  void gather(const hxint* nodes, hxint n, double* x, double* y, double* z) const {
    for (hxint a = 0; a < n; ++a) {
      const hxint m = nodes[a] - 1;
      const double u = std::bit_cast<double>(X[m]), v = std::bit_cast<double>(Y[m]);
      x[a + 1] = u;
      y[a + 1] = v;
      z[a + 1] = std::bit_cast<double>(Z[m]);
      if (su.cylindrical) {
        x[a + 1] = u * std::cos(v * degrees);
        y[a + 1] = u * std::sin(v * degrees);
      }
    }
  }

  void add(double v, Qualrole role = Qualrole::value) { qualadd(e, v, role); }
  void begin(Qualelem::Kind kind, hxint n) { qualbegin(e, kind, n); }
  void hand() {
    // An element without a value, such as the last one in the direction of a volume change, is
    // dropped here unless it is degenerate.
    if (qualready(e)) visit(e);
  }

  hxint classify(hxint n) {
    return e.linear ? K.elpyramid(gx, gy, gz, ml) : K.qelemnodes(gx, gy, gz, n, ml);
  }

  void gaussvalues(bool face) { qualgaussvalues(type, face, g, e); }

  // The neighbour's node offset of the volume change, and whether the
  // neighbour's first corner p + s is a first corner of the box.
  bool neighbour(const hxint p[3], const hxint last[3], hxint& offset) const {
    const int d = static_cast<int>(type - 8);
    const hxint s = su.step;
    // In a flat direction last equals p, so a face has no neighbour across its own plane.
    if (p[d] + s > last[d]) return false;
    offset = d == 0 ? s : d == 1 ? s * su.ni : s * su.ni * su.nj;
    return true;
  }

  void solid(const hxint p[3], const hxint last[3]) {
    const hxint n = e.linear ? 8 : (su.nine ? 27 : 20);
    begin(Qualelem::Kind::solid, n);
    if (e.linear) {
      for (int a = 0; a < 8; ++a)
        e.nodes[a] = node(p[0] + hex8[a][0], p[1] + hex8[a][1], p[2] + hex8[a][2]);
    } else {
      for (hxint a = 0; a < n; ++a)
        e.nodes[a] = node(p[0] + hex27[a][0], p[1] + hex27[a][1], p[2] + hex27[a][2]);
    }
    gather(e.nodes, n, gx, gy, gz);
    hxint form = classify(n);
    // A negative determinant at the centre means that the numbering is turned over, so the layers
    // are exchanged. The coordinates and the list must then be made again, since ml holds
    // positions in the gathered arrays.
    if (form != 0 && K.elcentre(gx, gy, gz, ml, form) < 0.0) {
      K.elnodelayout(e.nodes, n);
      gather(e.nodes, n, gx, gy, gz);
      form = classify(n);
    }
    if (form == 0) {
      e.degenerate = true;
      return hand();
    }
    e.form = form;
    const auto gauss = e.linear ? K.elgauss : K.qelgauss;
    switch (type) {
      case 1:
      case 2:
      case 3:
      case 16:
      case 18:
        gauss(su.order, gx, gy, gz, ml, form, type, g);
        gaussvalues(false);
        break;
      case 6:
        gauss(1, gx, gy, gz, ml, form, type, g);
        gaussvalues(false);
        break;
      case 8:
      case 9:
      case 10: {
        gauss(su.order, gx, gy, gz, ml, form, type, g);
        const double va = g.res1;
        hxint offset = 0;
        if (va == 0.0 || !neighbour(p, last, offset)) break;
        // The offset is added to the nodes as already turned, so both solids have the same
        // orientation; the neighbour is measured with this element's list and form.
        for (hxint a = 0; a < n; ++a) nb[a] = e.nodes[a] + offset;
        gather(nb, n, hx, hy, hz);
        gauss(su.order, hx, hy, hz, ml, form, type, gn);
        const double vb = gn.res1;
        // A nearly zero first volume would give a huge ratio, so only quotients below about 3.2e17
        // in size pass. Volumes of 2 and then 3 give 1.5.
        if (std::fabs(vb) * tiny < std::fabs(va)) add(vb / va);
        break;
      }
      case 4: {
        hxint c = 0;
        double v[128];
        // Tetrahedra, forms 4 and 10, have no quadrilateral faces, so c stays 0 and they leave no
        // value.
        if (e.linear && form != 4) K.elfaceangles(0, gx, gy, gz, ml, form, v, c);
        if (!e.linear && form != 10) K.qelcornerang(0, gx, gy, gz, ml, form, v, c);
        for (hxint a = 0; a < c && a < 128; ++a) add(v[a]);
        break;
      }
      // Solids of both orders use the q edge kernels, and faces of both orders the el ones.
      case 5: add(K.qminedge(gx, gy, gz, ml, form)); break;
      case 7: add(K.qedgeratio(gx, gy, gz, ml, form)); break;
      case 14: {
        hxint c = 0;
        double v[128];
        if (e.linear) K.elfacewarp(gx, gy, gz, ml, form, v, c);
        else K.elorthog(gx, gy, gz, ml, form, v, c);
        for (hxint a = 0; a < c && a < 128; ++a) add(v[a]);
        break;
      }
      default: break;
    }
    hand();
  }

  // The nodes of the face at p flat in direction flat.
  void facenodes(const hxint p[3], int flat, hxint n, hxint* out) const {
    const int u = flat == 0 ? 1 : 0, v = flat == 2 ? 1 : 2;
    for (hxint a = 0; a < n; ++a) {
      hxint q[3] = {p[0], p[1], p[2]};
      q[u] += e.linear ? face4[a][0] : face9[a][0];
      q[v] += e.linear ? face4[a][1] : face9[a][1];
      out[a] = node(q[0], q[1], q[2]);
    }
  }

  void face(const hxint p[3], const hxint last[3], int flat) {
    const hxint n = e.linear ? 4 : (su.nine ? 9 : 8);
    begin(Qualelem::Kind::face, n);
    facenodes(p, flat, n, e.nodes);
    gather(e.nodes, n, gx, gy, gz);
    const hxint order = e.linear ? 1 : 2;
    const hxint count = K.facedistinct(order, gx, gy, gz, n, dl);
    if (count == 0) {
      e.degenerate = true;
      return hand();
    }
    e.form = count;
    // dl holds positions counted from 1, so 1 is taken off to reach the node numbers.
    for (hxint a = 0; a < count && a < 9; ++a) e.distinct[a] = e.nodes[dl[a] - 1];
    const auto jac = e.linear ? K.eljacobian : K.qeljacobian;
    switch (type) {
      case 1:
      case 2:
      case 3:
      case 6:
      case 16:
      case 18: {
        // The kernel may set its node count to 0, so it works on a copy and count stays as it was.
        hxint nn = count;
        jac(type == 6 ? 1 : su.order, gx, gy, gz, dl, nn, type, g);
        if (nn == 0) {
          // A linear face that cannot be integrated still pulls the range down but stays out of
          // the mean and the bins. A quadratic one leaves no value and is dropped by hand.
          if (e.linear && (type == 1 || type == 3 || type == 16)) add(failedpoint, Qualrole::rangeonly);
          if (e.linear && type == 2) add(-1.0, Qualrole::rangeonly);
          break;
        }
        gaussvalues(true);
        break;
      }
      case 8:
      case 9:
      case 10: {
        hxint nn = count;
        jac(su.order, gx, gy, gz, dl, nn, type, g);
        const double va = g.res1;
        hxint offset = 0;
        if (nn == 0 || va == 0.0 || !neighbour(p, last, offset)) break;
        for (hxint a = 0; a < n; ++a) nb[a] = e.nodes[a] + offset;
        gather(nb, n, hx, hy, hz);
        // Unlike a solid's neighbour, the next face has its distinct nodes found afresh, since
        // different corners of it may coincide.
        hxint m = K.facedistinct(order, hx, hy, hz, n, ndl);
        if (m == 0) break;
        jac(su.order, hx, hy, hz, ndl, m, type, gn);
        const double vb = gn.res1;
        if (std::fabs(vb) * tiny < std::fabs(va)) add(vb / va);
        break;
      }
      case 4: {
        double v[128];
        hxint c = 0;
        if (e.linear && count == 4) {
          K.cornerdev(gx, gy, gz, dl, 4, 90.0, v);
          c = 4;
        }
        // Counts 8 and 9 are quadrilaterals; a 6-node triangle leaves no value, like the linear
        // triangle above.
        if (!e.linear && count >= 8) K.qelcornerang(0, gx, gy, gz, dl, count, v, c);
        for (hxint a = 0; a < c && a < 128; ++a) add(v[a]);
        break;
      }
      case 5: add(K.elminedge(gx, gy, gz, dl, count)); break;
      case 7: add(K.eledgeratio(gx, gy, gz, dl, count)); break;
      case 14: {
        double v[128];
        hxint c = 0;
        if (e.linear && count == 4) {
          K.quadwarp(gx, gy, gz, dl, v);
          c = 2;
        }
        if (!e.linear) K.qshellwarp(gx, gy, gz, dl, count, v, c);
        for (hxint a = 0; a < c && a < 128; ++a) add(v[a]);
        break;
      }
      default: break;
    }
    hand();
  }

  // The lines of nodes along direction d over the box.
  void lines(const hxint lo[3], const hxint hi[3], int d) {
    // Each start measures two consecutive segments, so it stops two steps short of hi: for 1 to 5
    // with step 1 the starts are 1, 2 and 3.
    const hxint s = su.step;
    const int u = d == 0 ? 1 : 0, v = d == 2 ? 1 : 2;
    const hxint m = 2 * s + 1;  // nodes of the two segments
    hxint q[3];
    for (q[v] = lo[v]; q[v] <= hi[v]; q[v] += s)
      for (q[u] = lo[u]; q[u] <= hi[u]; q[u] += s)
        for (q[d] = lo[d]; q[d] < hi[d] - s; q[d] += s) {
          begin(Qualelem::Kind::line, 0);
          hxint r[3] = {q[0], q[1], q[2]};
          for (hxint a = 0; a < m; ++a) {
            r[d] = q[d] + a;
            nb[a] = node(r[0], r[1], r[2]);
          }
          gather(nb, m, gx, gy, gz);
          const auto dist = [&](hxint a, hxint b) {
            const double dx = gx[b] - gx[a], dy = gy[b] - gy[a], dz = gz[b] - gz[a];
            return std::sqrt(dx * dx + dy * dy + dz * dz);
          };
          double la = 0.0, lb = 0.0;
          // Lengths are summed from node to node, so a quadratic segment runs by way of its
          // mid-side node: with s 2, la covers positions 1 to 3 and lb 3 to 5.
          for (hxint a = 1; a <= s; ++a) {
            la += dist(a, a + 1);
            lb += dist(s + a, s + a + 1);
          }
          // The segment reported is the first of the two, while the value is the second length
          // over the first.
          e.seg[0] = nb[0];
          e.seg[1] = s == 2 ? nb[1] : 0;
          e.seg[2] = nb[s];
          if (std::fabs(lb) * tiny < std::fabs(la)) add(lb / la);
          hand();
        }
  }
};

}  // namespace

void qualadd(Qualelem& e, double v, Qualrole role) {
  // Values past 128 are dropped without notice; the 125 point values that qualgaussvalues adds at
  // most fit.
  if (e.nvals < 128) e.vals[e.nvals++] = {v, role};
}

// The arrays nodes, distinct and seg are not cleared, so they may still hold entries of an earlier
// element; kind, n and form tell which ones count.
void qualbegin(Qualelem& e, Qualelem::Kind kind, hxint n) {
  e.kind = kind;
  e.n = n;
  e.form = 0;
  e.degenerate = false;
  e.negative = false;
  e.nvals = 0;
}

bool qualready(Qualelem& e) {
  // One infinite or undefined value makes the whole element degenerate and discards its other
  // values, since it would otherwise carry into the range and the mean.
  for (hxint v = 0; v < e.nvals; ++v)
    if (!std::isfinite(e.vals[v].v)) {
      e.degenerate = true;
      e.nvals = 0;
      break;
    }
  return e.degenerate || e.nvals > 0;
}

void qualgaussvalues(hxint type, bool face, const Gaussout& g, Qualelem& e) {
  const auto add = [&e](double v, Qualrole role = Qualrole::value) { qualadd(e, v, role); };
  switch (type) {
    case 1: add(g.res1); break;
    case 6:
      add(g.res1);
      // A solid of kind 6 is judged by its volume and not by the sign balance, and a volume of
      // exactly 0 is flagged too.
      if (!face && g.res1 <= 0.0) e.negative = true;
      break;
    case 2: add(g.res2); break;
    case 18:
      add(g.res1, Qualrole::minonly);
      add(g.res2, Qualrole::maxonly);
      break;
    case 3:
    case 16:
      for (hxint p = 0; p < g.count && p < 125; ++p) add(g.values[p]);
      break;
    default: break;
  }
  // The balance equals the count only when no point is negative: 8 points with one negative give 7
  // - 1 = 6, which is less than 8.
  if (type == 1 || type == 2 || type == 3 || type == 16 || (face && type == 6))
    if (static_cast<double>(g.count) > g.balance) e.negative = true;
}

Qualsetup qualsetup() {
  Qualsetup s;
  s.step = idxtab.nodestep == 2 ? 2 : 1;
  // This kind adds the centre nodes: a solid then has 27 nodes and not 20, a face 9 and not 8.
  s.nine = genstate.elemkind == 3;
  s.cylindrical = genstate.coordkind == 2;
  s.order = gensettings().intorder;
  s.ni = genstate.ni;
  s.nj = genstate.nj;
  s.nk = genstate.nk;
  return s;
}

void qualwalk(hxint type, const std::function<void(const Qualelem&)>& visit) {
  // The regions are copied out first, so the walk through the list is over before the visitor
  // runs. Where regions overlap, their common elements are handed over once for each region.
  std::vector<std::array<hxint, 6>> regions;
  for (const Precitem r : precwalk(Plist::measure)) {
    (void)r;
    std::array<hxint, 6> b{};
    pbregion(b.data());
    regions.push_back(b);
  }
  Walker w(type, visit);
  for (const auto& reg : regions) {
    const hxint lo[3] = {reg[0], reg[1], reg[2]}, hi[3] = {reg[3], reg[4], reg[5]};
    hxint span = 0;
    for (int d = 0; d < 3; ++d) span += std::min<hxint>(hi[d] - lo[d], 1);
    // Each direction with extent adds 1, so points and lines are left out: 1-3, 2-2, 1-4 gives 2
    // and is kept.
    if (span < 2) continue;
    hxint r[3], e[3];
    for (r[2] = lo[2]; r[2] <= hi[2]; ++r[2]) {
      if (!interval(2, r[2], lo[2], hi[2], e[2])) continue;
      for (r[1] = lo[1]; r[1] <= hi[1]; ++r[1]) {
        if (!interval(1, r[1], lo[1], hi[1], e[1])) continue;
        for (r[0] = lo[0]; r[0] <= hi[0]; ++r[0]) {
          if (!interval(0, r[0], lo[0], hi[0], e[0])) continue;
          int flats = 0, flat = -1;
          for (int d = 0; d < 3; ++d)
            if (e[d] == r[d]) {
              ++flats;
              flat = d;
            }
          hxint v = 0;
          // A block with extent in all three directions is looked up as a cell, and one flat in a
          // single direction as a face, whose direction counts from 1. Pieces flat in two or more
          // directions have nothing to measure.
          if (flats == 0 && !bfgetcell(r[0], r[1], r[2])) continue;
          if (flats == 1 && !bfgetface(flat + 1, r[0], r[1], r[2], v)) continue;
          if (flats > 1) continue;
          const hxint flo[3] = {redfull(0, r[0]), redfull(1, r[1]), redfull(2, r[2])};
          const hxint fhi[3] = {redfull(0, e[0]), redfull(1, e[1]), redfull(2, e[2])};
          // The flat direction is found again from the full indices, because box steps through
          // nodes; it stays -1 for a solid block.
          int boxflat = -1;
          for (int d = 0; d < 3; ++d)
            if (flo[d] >= fhi[d] && boxflat < 0) boxflat = d;
          w.box(flo, fhi, boxflat);
        }
      }
    }
  }
}

}  // namespace hx
