// Screen extents of displayed entities: see scrext.h.
#include "graphics/view/scrext.h"

#include <cmath>
#include <vector>

#include "geometry/surfaces/fsetsurf.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"

namespace hx {

namespace {

void widen(Scrext& e, double x, double y, double z, double limit = farmark) {
  // Written as a negated comparison so that a NaN depth is rejected together with points at or
  // beyond the limit.
  if (!(z < limit)) return;
  e.x.widen(x);
  e.y.widen(y);
}

// A point has to pass two tests: p.at must deliver it, and its depth must lie below the far mark.
void node(const Projpts& p, hxint n, Scrext& e) {
  double x = 0.0, y = 0.0, z = 0.0;
  if (p.at(n, x, y, z)) widen(e, x, y, z);
}

// Reads the projected arrays without p.at and drops only numbers below 1; the upper range is left
// to the caller.
void directnode(const Projpts& p, hxint n, Scrext& e) {
  if (n >= 1) widen(e, p.x(n), p.y(n), p.z(n));
}

// The displacement is added in model coordinates, before the projection; the screen position of
// the unmoved point would be of no use here.
void moved(Scrext& e, double x, double y, double z, const double v[3], double angle, double zoom) {
  double px = 0.0, py = 0.0, pz = 0.0;
  projpoint(px, py, pz, x + v[0], y + v[1], z + v[2], angle, zoom);
  widen(e, px, py, pz);
}

// Hands the node words of all three face groups to at, which decides how a node is looked up.
// Nine-node faces are 12 words apart with 9 nodes in use.
template <class N>
void facelist(const std::int64_t* faces, hxint n4, hxint n8, hxint n9, N&& at) {
  const std::int64_t* p = faces;
  for (hxint k = 0; k < std::max<hxint>(n4, 0); ++k, p += 4)
    for (int q = 0; q < 4; ++q) at(p[q]);
  for (hxint k = 0; k < std::max<hxint>(n8, 0); ++k, p += 8)
    for (int q = 0; q < 8; ++q) at(p[q]);
  for (hxint k = 0; k < std::max<hxint>(n9, 0); ++k, p += 12)
    for (int q = 0; q < 9; ++q) at(p[q]);
}

// Indices and result start at 1, with i running fastest.
hxint fullpos(const Partgrid& g, hxint i, hxint j, hxint k) {
  return i + g.n1 * ((j - 1) + g.n2 * (k - 1));
}

}  // namespace

void scrextcond(bool sph, bool dem, const Projpts& p, Scrext& e) {
  forcondnodes(sph, dem, [&](hxint n) { node(p, n, e); });
}

// forelems1 selects the records and says how many of their words are nodes, so faces and edges
// share this loop.
void scrextelems1(const Shownnodes& s, const Projpts& p, Scrext& e) {
  forelems1(s, [&](const std::int64_t* rec, int nodes) {
    for (int q = 0; q < nodes; ++q) node(p, rec[q], e);
  });
}

void scrextxpl1(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                double zoom, Scrext& e) {
  // Both flags exactly 1 here, not only non-zero.
  forelems1(
      s,
      [&](const std::int64_t* rec, int nodes) {
        // The vector is worked out once per record from its packed material and part word and then
        // applied to all its nodes.
        double v[3];
        explodevec(rec6mat(rec[4]), rec6part(rec[4]), factor, v);
        for (int q = 0; q < nodes; ++q) moved(e, x(rec[q]), y(rec[q]), z(rec[q]), v, angle, zoom);
      },
      true);
}

void scrextxpl2(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                double zoom, Scrext& e) {
  forelems2(s, true, [&](const std::int64_t* rec, int c) {
    double v[3];
    explodevec(rec11mat(rec[9]), rec11part(rec[9]), factor, v);
    // Class 2 records are edges with three nodes; the others are faces with eight.
    const int nodes = c == 2 ? 3 : 8;
    for (int q = 0; q < nodes; ++q) moved(e, x(rec[q]), y(rec[q]), z(rec[q]), v, angle, zoom);
    if (c == 2) return;
    // A face also contributes its centre, which can project outside the range of its rim nodes. It
    // is found in model coordinates and moved by the same vector as the rim.
    double cm[3];
    quadcentre(rec, x, y, z, cm);
    moved(e, cm[0], cm[1], cm[2], v, angle, zoom);
  });
}

void scrextfacelists(const std::int64_t* faces, hxint n4, hxint n8, hxint n9, const Projpts& p,
                     Scrext& e) {
  facelist(faces, n4, n8, n9, [&](hxint n) { node(p, n, e); });
}

// Differs from scrextfacelists only in the node lookup, which is the direct one.
void scrextfacelist2(const std::int64_t* faces, hxint n4, hxint n8, hxint n9, const Projpts& p,
                     Scrext& e) {
  facelist(faces, n4, n8, n9, [&](hxint n) { directnode(p, n, e); });
}

void scrextnodelist(const std::int64_t* nodes, hxint n, const Projpts& p, Scrext& e) {
  for (hxint k = 0; k < n; ++k) node(p, nodes[k], e);
}

void scrextfaceset(std::string_view name8, const Projpts& p, Scrext& e) {
  std::vector<hxint> nodes, sizes;
  fsetfaces(name8, nodes, sizes);
  std::size_t at = 0;
  for (const hxint n : sizes) {
    // At most the first eight nodes of a face count, but the start moves on by its full size, so a
    // nine-node face does not shift the faces after it.
    for (hxint q = 0; q < std::min<hxint>(n, 8); ++q) node(p, nodes[at + static_cast<std::size_t>(q)], e);
    at += static_cast<std::size_t>(n);
  }
}

void scrextelems2(const Shownnodes& s, const Projpts& p, Scrext& e) {
  forelems2(s, true, [&](const std::int64_t* rec, int c) {
    const int nodes = c == 2 ? 3 : 8;
    double x[8], y[8], z[8];
    // Records whether all rim nodes could be read. A missing one is left out while the others
    // still count, but no centre can be computed then.
    bool all = true;
    for (int q = 0; q < nodes; ++q) {
      if (!p.at(rec[q], x[q], y[q], z[q])) {
        all = false;
        continue;
      }
      widen(e, x[q], y[q], z[q]);
    }
    if (c == 2) return;
    // A stored centre node takes precedence over the computed one.
    if (rec[8] > 0) {
      node(p, rec[8], e);
    } else if (all) {
      double cx = 0.0, cy = 0.0, cz = 0.0;
      for (int q = 0; q < 8; ++q) {
        // Nodes alternate between corners at even q and mid-sides at odd q. The weights -1/4 and
        // 1/2 are those of the eight-node quadrilateral at its centre and add up to 1. Rim x
        // values 0, 0.5, 1, 1, 1, 0.5, 0, 0 give 1 - 0.5 = 0.5.
        const double f = q % 2 == 1 ? 0.5 : -0.25;
        cx += f * x[q];
        cy += f * y[q];
        cz += f * z[q];
      }
      widen(e, cx, cy, cz);
    }
  });
}

void scrextent(hxint n, const double* x, const double* y, const double* d, Scrext& e) {
  for (hxint k = 0; k < n; ++k) widen(e, x[k], y[k], d[k]);
}

// The points are stored as x, y, depth triples, three words per point.
void scrextent3(hxint n, const double* t, Scrext& e) {
  for (hxint k = 0; k < n; ++k) widen(e, t[3 * k], t[3 * k + 1], t[3 * k + 2]);
}

void scrextregion(const Partgrid& g, const hxint reg[6], const double m[9], const double t[3],
                  double zoom, Scrext& e) {
  regionnodes(g, reg, m, t, [&](double x, double y, double z) {
    double px = 0.0, py = 0.0, pz = 0.0;
    projpoint(px, py, pz, x, y, z, 0.0, zoom);
    // The limit is the slice depth here, not the far mark that the other callers of widen leave as
    // the default.
    widen(e, px, py, pz, depthset.slicedepth);
  });
}

void scrextgridwin(hxint m, hxint n, const double* x, const double* y, const double* d,
                   const double* range, Scrext& e) {
  // The window is inclusive and counts from 1. Its bounds are rounded and clamped to the grid:
  // with m = 6, a range of 0.4 to 7.6 becomes 1 to 6. A reversed window visits nothing, and a null
  // range means the whole grid.
  hxint a0 = 1, a1 = m, b0 = 1, b1 = n;
  if (range != nullptr) {
    a0 = std::max<hxint>(std::llround(range[0]), 1);
    a1 = std::min<hxint>(std::llround(range[1]), m);
    b0 = std::max<hxint>(std::llround(range[2]), 1);
    b1 = std::min<hxint>(std::llround(range[3]), n);
  }
  for (hxint b = b0; b <= b1; ++b)
    for (hxint a = a0; a <= a1; ++a) {
      const hxint q = (a - 1) + m * (b - 1);
      widen(e, x[q], y[q], d[q]);
    }
}

void scrextentgrid(hxint m, hxint n, const double* x, const double* y, const double* d,
                   const std::int64_t* cellmap, const std::int64_t* tris, hxint ntri, Scrext& e) {
  // Cells are numbered from 0 with m - 1 in each row, and only those whose bit is set give their
  // four corners. A grid with a single row or column has no cells.
  for (hxint b = 0; b + 1 < n; ++b)
    for (hxint a = 0; a + 1 < m; ++a) {
      if (bfget1(cellmap, a + b * (m - 1)) == 0) continue;
      for (const hxint q : {a + m * b, a + 1 + m * b, a + m * (b + 1), a + 1 + m * (b + 1)})
        widen(e, x[q], y[q], d[q]);
    }
  for (hxint t = 0; t < ntri; ++t)
    for (int q = 0; q < 3; ++q) {
      // Triangle nodes count from 1 and are stored after the m * n grid points. With m = 4 and n =
      // 3, node 1 is at index 12. Each triangle takes 9 words, of which the first three are read.
      const hxint i = m * n + tris[9 * t + q] - 1;
      widen(e, x[i], y[i], d[i]);
    }
}

void scrextpart(const Partgrid& g, const std::int64_t* facemaps, hxint facestride,
                const std::int64_t* edgemaps, hxint edgestride, Realarr px, Realarr py,
                Realarr pz, hxint quadkind, Scrext& e, Zrange& depth) {
  if (!g.open) return;
  // Tests the depth itself because an accepted point also widens the depth range, which a
  // far-marked value must not reach.
  auto take = [&](hxint i, hxint j, hxint k) {
    const hxint q = fullpos(g, i, j, k);
    const double z = pz(q);
    if (!(z < farmark)) return;
    e.x.widen(px(q));
    e.y.widen(py(q));
    depth.widen(z);
  };
  // With step 2, corners have odd full indices, so a node with both in-face indices even is an
  // element's centre. For the element from (1, 1) to (3, 3) that is (2, 2). Such nodes are left
  // out for this kind of quadrilateral.
  const bool centres = g.step == 2 && quadkind == 2;
  presentfaces([&](int d, const hxint* r, const hxint* lo, const hxint* hi) {
    const hxint i = r[0], j = r[1], k = r[2];
    const hxint bit = facebit(d, i, j, k);
    // A set bit in a face map excludes the face, whereas an edge below needs its bit set.
    if (bfget1(facemaps + d * facestride, bit) != 0) return;
    // a and c are the two directions within the face: 1 and 2 for d = 0, 0 and 2 for d = 1, 0 and
    // 1 for d = 2. The index along d stays at lo[d].
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    hxint p[3];
    p[d] = lo[d];
    for (p[a] = lo[a]; p[a] <= hi[a]; ++p[a])
      for (p[c] = lo[c]; p[c] <= hi[c]; ++p[c]) {
        if (centres && p[a] % 2 == 0 && p[c] % 2 == 0) continue;
        take(p[0], p[1], p[2]);
      }
  });
  presentedges([&](int d, const hxint* r, const hxint* lo, const hxint* hi) {
    const hxint i = r[0], j = r[1], k = r[2];
    const hxint bit = edgebit(d, i, j, k);
    if (bfget1(edgemaps + d * edgestride, bit) == 0) return;
    // Only the index along d moves; the other two keep their values from lo.
    hxint p[3] = {lo[0], lo[1], lo[2]};
    for (p[d] = lo[d]; p[d] <= hi[d]; ++p[d]) take(p[0], p[1], p[2]);
  });
}

void scrextplate(const Partgrid& g, const std::int64_t* facemap, const std::int64_t* edgemaps,
                 hxint edgestride, Realarr px, Realarr py, Scrext& e) {
  const hxint I = idxtab.nred[0], J = idxtab.nred[1];
  // The step is kept at 1 or more, because the loops below add it and would not end with a step of
  // zero.
  const hxint s = std::max<hxint>(g.step, 1);
  auto take = [&](hxint i, hxint j) {
    const hxint q = i + g.n1 * (j - 1);
    e.x.widen(px(q));
    e.y.widen(py(q));
  };
  hxint v = 0;
  for (hxint j = 1; j < J; ++j)
    for (hxint i = 1; i < I; ++i) {
      const hxint lo[2] = {redfull(0, i), redfull(1, j)}, hi[2] = {redfull(0, i + 1), redfull(1, j + 1)};
      // A zero full index marks a null entry; the cell is dropped before its nodes are addressed.
      if (!lo[0] || !lo[1] || !hi[0] || !hi[1] || !bfgetface(3, i, j, 1, v)) continue;
      if (bfget1(facemap, (j - 1) * (I - 1) + (i - 1)) != 0) continue;
      // The nodes between the corners count too, so a curved side is covered by more than its
      // ends.
      for (hxint b = lo[1]; b <= hi[1]; b += s)
        for (hxint a = lo[0]; a <= hi[0]; a += s) take(a, b);
    }
  // An edge needs a next node in its own direction only: along i the index stops at I - 1 while j
  // runs to J, and along j it is the other way round.
  for (int d = 0; d < 2; ++d)
    for (hxint j = 1; j <= J - (d == 1 ? 1 : 0); ++j)
      for (hxint i = 1; i <= I - (d == 0 ? 1 : 0); ++i) {
        const hxint fi = redfull(0, i), fj = redfull(1, j);
        const hxint top = redfull(d, (d == 0 ? i : j) + 1);
        if (!fi || !fj || !top || !bfgetedge(d + 1, i, j, 1, v)) continue;
        // The two maps differ in order: along i, j runs fastest; along j, i does.
        const hxint bit = d == 0 ? (i - 1) * J + (j - 1) : (i - 1) + I * (j - 1);
        if (bfget1(edgemaps + d * edgestride, bit) == 0) continue;
        // u walks from the edge's first full index to that of the next reduced node, while the
        // other index stays fixed.
        for (hxint u = d == 0 ? fi : fj; u <= top; u += s) take(d == 0 ? u : fi, d == 0 ? fj : u);
      }
}

void scrextoutlines(const std::int64_t* list, Realarr x, Realarr y, Realarr z, double zoom,
                    Scrext& e) {
  foroutlines(list, [&](const std::int64_t* nodes, hxint len) {
    for (hxint k = 0; k < len; ++k) {
      double px = 0.0, py = 0.0, pz = 0.0;
      // The outline nodes are indices into the model coordinates and are projected here one by
      // one, with angle 0.
      projpoint(px, py, pz, x(nodes[k]), y(nodes[k]), z(nodes[k]), 0.0, zoom);
      widen(e, px, py, pz);
    }
  });
}

void scrextoutlines2(const std::int64_t* list, Realarr x, Realarr y, double zoom, Scrext& e) {
  foroutlines(list, [&](const std::int64_t* nodes, hxint len) {
    for (hxint k = 0; k < len; ++k) {
      double px = 0.0, py = 0.0;
      // The plane conversion yields no depth, so the extents are widened directly and no point is
      // rejected as far.
      pic2scr(px, py, x(nodes[k]), y(nodes[k]), zoom);
      e.x.widen(px);
      e.y.widen(py);
    }
  });
}

}  // namespace hx
