// Scene boxes and view fitting: see scenebox.h.
#include "graphics/view/scenebox.h"

#include <algorithm>
#include <cmath>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surftable.h"
#include "geometry/surfaces/fsetsurf.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "input/coordsys.h"
#include "part/bbstore.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "part/precstore.h"

namespace hx {

namespace {


// viewfit uses this number for two quantities: as the extent below which an axis is spread about
// its centre, and, in the part phase, as a bound on the sum of the squared scaled extents.
constexpr double flatext = 3.16e-18;  // the least extent a fitted axis keeps

// Two opposite corners are enough, since the box is aligned with the axes.
void widenpart(Box& b, hxint p) {
  b.widen(partreal(p, Partreal::minx), partreal(p, Partreal::miny), partreal(p, Partreal::minz));
  b.widen(partreal(p, Partreal::maxx), partreal(p, Partreal::maxy), partreal(p, Partreal::maxz));
}

// Shown parts 1..last (the part box of a part without nodes is empty and
// changes nothing).
void widenparts(Box& b, hxint last) {
  // Part numbers start at 1. The merge picture passes the full part count; the part and triangle
  // scenes pass one less, so with a single part they run no step here.
  for (hxint p = 1; p <= last; ++p)
    if (partint(p, Partint::display) != 0) widenpart(b, p);
}

// Shown surfaces with a stored box; a composite is skipped (its shown
// members are boxed as themselves).
void widensurfaces(Box& b) {
  // The display word must be exactly 1; other non-zero values do not count. lo and hi are read
  // only after srfstoredbox has reported a box.
  for (hxint n = 1; n <= nsurf; ++n) {
    if (srfentryword(n, srfword::display) != 1) continue;
    double lo[3], hi[3];
    if (!srfstoredbox(n, lo, hi)) continue;
    b.widen(lo[0], lo[1], lo[2]);
    b.widen(hi[0], hi[1], hi[2]);
  }
}

void widencurves(Box& b) {
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c) {
    // Records lie back to back and curve numbers start at 1, so curve c begins crv3dwords * (c -
    // 1) words in.
    const hxint r = crv3dwords * (c - 1);
    if (waint(wa::c3dptr, r + crv3dword::display) != 1) continue;
    // The six box words are interleaved by axis: words 0, 2 and 4 give one corner and words 1, 3
    // and 5 the opposite one.
    const hxint w = r + crv3dword::box;
    b.widen(wareal(wa::c3dptr, w), wareal(wa::c3dptr, w + 2), wareal(wa::c3dptr, w + 4));
    b.widen(wareal(wa::c3dptr, w + 1), wareal(wa::c3dptr, w + 3), wareal(wa::c3dptr, w + 5));
  }
}


void widenboundaries(Box& b) {
  // The count is limited to the whole records the array can hold, so a highest number beyond the
  // storage does not lead to a read past its end.
  const hxint nb = std::min(bbstorage.highest, walen(wa::bbifint) / bbrec::words);
  for (hxint v = 1; v <= nb; ++v) {
    // Only the last decimal digit of the form decides: 1, 11 and 21 pass, while 12 does not.
    if (bbrecword(v, bbrec::kind) != 1 || bbrecword(v, bbrec::form) % 10 != 1) continue;
    // The points are stored as three blocks of m * n words, first x, then y, then z, beginning
    // just after the offset. With m = 4, n = 3 and offset 100, x fills words 101 to 112, y 113 to
    // 124 and z 125 to 136.
    const hxint mn = bbrecword(v, bbrec::m) * bbrecword(v, bbrec::n);
    const hxint o = bbrecword(v, bbrec::offset);
    // The last z word is o + 3 * mn, so this test covers the reads below. A record without points
    // or with a negative offset is skipped too.
    if (mn <= 0 || o < 0 || o + 3 * mn > walen(wa::surfaces)) continue;
    for (hxint q = 1; q <= mn; ++q)
      b.widen(wareal(wa::surfaces, o + q), wareal(wa::surfaces, o + mn + q),
              wareal(wa::surfaces, o + 2 * mn + q));
  }
}

// Steps 2 to 5 of the merge picture's box (the points of the point-list
// editor add nothing to it).
void widenscene(Box& b) {
  widensurfaces(b);
  widencurves(b);
  widenboundaries(b);
}

// A full-index node of the part grid, converted from polar coordinates in a
// cylindrical part.
void widennode(Box& b, const Partgrid& g, hxint fi, hxint fj, hxint fk, bool planar = false) {
  // Indices and the resulting position both start at 1. With n1 = 5 and n2 = 4, node (2, 3, 2)
  // lies at 2 + 5 * (2 + 4 * 1) = 32.
  const hxint q = fi + g.n1 * ((fj - 1) + g.n2 * (fk - 1));
  // g.z is not read for a planar grid.
  double x = g.x(q), y = g.y(q), z = planar ? 0.0 : g.z(q);
  // A plate's nodes are converted in its plane, without the local system.
  if (g.coordsys == 2) {
    // In a cylindrical part the first coordinate is the radius and the second the angle in
    // degrees; acos(-1) is pi. Radius 2 at 90 degrees becomes x = 0, y = 2 up to rounding.
    const double t = y * (std::acos(-1.0) / 180.0);
    // The radius is copied because x is overwritten before y is computed from it.
    const double r = x;
    x = r * std::cos(t);
    y = r * std::sin(t);
    if (!planar) lcstoglobal(x, y, z);
  }
  if (planar) {
    b.widenxy(x, y);
  } else {
    b.widen(x, y, z);
  }
}

// Faces, edges and vertices of the open part's index space (dims 3) or of a
// plate's i-j plane (dims 2).
void widenindexspace(Box& b, const Partgrid& g, int dims) {
  // One walk serves both cases: dims 2 makes widennode treat the nodes as planar, which leaves the
  // box's z range alone.
  partnodes(dims, g.step, false,
            [&](hxint fi, hxint fj, hxint fk) { widennode(b, g, fi, fj, fk, dims == 2); });
}

// The regions of the first sides of the block-boundary records (the
// boundary's word 1 is 1) whose entities are all present, each node moved by
// the record's transformation x' = M x + t (M row by row).
void widenbbregions(Box& b, const Partgrid& g) {
  // r holds the three lower reduced indices followed by the three upper ones, hence r[d] and r[d +
  // 3] below.
  forbbregions([&](const hxint* r, const double* t, const double* m) {
    if (!bfregionok(r[0], r[1], r[2], r[3], r[4], r[5])) return;
    hxint lo[3], hi[3];
    bool null = false;
    // A zero from redfull means that the reduced index has no full index. One such corner drops
    // the whole region, because 0 would address a node before the start of the grid.
    for (int d = 0; d < 3; ++d) {
      lo[d] = redfull(d, r[d]);
      hi[d] = redfull(d, r[d + 3]);
      if (lo[d] == 0 || hi[d] == 0) null = true;
    }
    if (null) return;
    // The loops run over full indices one by one, without g.step, so the nodes between the reduced
    // grid lines are taken as well.
    for (hxint fk = lo[2]; fk <= hi[2]; ++fk)
      for (hxint fj = lo[1]; fj <= hi[1]; ++fj)
        for (hxint fi = lo[0]; fi <= hi[0]; ++fi) {
          const hxint q = fi + g.n1 * ((fj - 1) + g.n2 * (fk - 1));
          double x = g.x(q), y = g.y(q), z = g.z(q);
          // The conversion to global Cartesian coordinates has to come before the record's
          // transformation, which is applied to x, y and z as model coordinates.
          if (g.coordsys == 2) {
            const double a = y * (std::acos(-1.0) / 180.0);
            const double rr = x;
            x = rr * std::cos(a);
            y = rr * std::sin(a);
            lcstoglobal(x, y, z);
          }
          b.widen(m[0] * x + m[1] * y + m[2] * z + t[0], m[3] * x + m[4] * y + m[5] * z + t[1],
                  m[6] * x + m[7] * y + m[8] * z + t[2]);
        }
  });
}

// The count is not tied to four: callers pass 3, 4, 8 or 9. Node numbers index the coordinate
// arrays unchecked, so the caller must hand over valid ones.
void widen4(Box& b, Realarr x, Realarr y, Realarr z, const std::int64_t* nodes, int count) {
  for (int a = 0; a < count; ++a) {
    const hxint q = nodes[a];
    b.widen(x(q), y(q), z(q));
  }
}

// The displacement e is added to each node as it is read; the coordinate arrays themselves stay
// unchanged.
void widenmoved(Box& b, Realarr x, Realarr y, Realarr z, const std::int64_t* nodes, int count,
                const double e[3]) {
  for (int a = 0; a < count; ++a) {
    const hxint q = nodes[a];
    b.widen(x(q) + e[0], y(q) + e[1], z(q) + e[2]);
  }
}

}  // namespace

// The explode vector f (material offsets + part offsets).
void explodevec(hxint mat, hxint part, double f, double e[3]) {
  // A material number outside the stored parameter records counts as having no offset, and the
  // part offset still applies. The part number is not checked here, so it must be valid. With f =
  // 2, a material offset of 0.5 and a part offset of 1, the component is 3.
  const bool m = mat >= 1 && mat * matparamwords <= walen(wa::matparams);
  e[0] = f * ((m ? matreal(mat, Matreal::explodex) : 0.0) + partreal(part, Partreal::explodex));
  e[1] = f * ((m ? matreal(mat, Matreal::explodey) : 0.0) + partreal(part, Partreal::explodey));
  e[2] = f * ((m ? matreal(mat, Matreal::explodez) : 0.0) + partreal(part, Partreal::explodez));
}

// The limits start inverted so that the first point replaces both of them, and no separate flag
// for a first point is needed.
Box::Box() {
  for (int a = 0; a < 3; ++a) {
    lo[a] = bigreal;
    hi[a] = -bigreal;
  }
}

void Box::widen(double x, double y, double z) {
  const double p[3] = {x, y, z};
  // The two tests are independent, not an if and else, because the first point must set both
  // limits. A NaN coordinate fails both comparisons and leaves its axis unchanged.
  for (int a = 0; a < 3; ++a) {
    if (p[a] < lo[a]) lo[a] = p[a];
    if (p[a] > hi[a]) hi[a] = p[a];
  }
}

// A box widened only through here keeps its inverted z range. empty() still answers correctly, as
// it looks at x alone.
void Box::widenxy(double x, double y) {
  if (x < lo[0]) lo[0] = x;
  if (x > hi[0]) hi[0] = x;
  if (y < lo[1]) lo[1] = y;
  if (y > hi[1]) hi[1] = y;
}

// An empty b changes nothing: its inverted limits lose against the limits already held on both
// sides.
void Box::widen(const Box& b) {
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::min(lo[a], b.lo[a]);
    hi[a] = std::max(hi[a], b.hi[a]);
  }
}



Box mrgscenebox() {
  Box b;
  widenparts(b, parmget(parm::nparts));
  widenscene(b);
  return b;
}

Box xplscenebox(Realarr x, Realarr y, Realarr z, const std::int64_t* rec6, hxint n6, hxint f6,
                const std::int64_t* rec11, hxint n11, hxint f11, double factor) {
  Box b;
  double e[3];
  // Each record has six words: node numbers first, then in rec[4] a packed word from which both
  // the part and the material are taken.
  for (hxint r = 0; r < n6; ++r) {
    const std::int64_t* rec = rec6 + 6 * r;
    const hxint part = rec6part(rec[4]);
    // Hidden parts are dropped before explodevec, which reads the part's offsets without a check
    // of its own.
    if (!partshown(part)) continue;
    explodevec(rec6mat(rec[4]), part, factor, e);
    // Faces come first in the list: records below f6 have four nodes, the rest are edges with two.
    widenmoved(b, x, y, z, rec, r < f6 ? 4 : 2, e);
  }
  for (hxint r = 0; r < n11; ++r) {
    const std::int64_t* rec = rec11 + 11 * r;
    const hxint part = rec11part(rec[9]);
    if (!partshown(part)) continue;
    explodevec(rec11mat(rec[9]), part, factor, e);
    // The same order holds here: with n11 = 10 and f11 = 7, records 0 to 6 are faces and 7 to 9
    // are edges of three nodes.
    if (r < f11) {
      widenmoved(b, x, y, z, rec, 8, e);
      // The ninth word is a centre node only when positive; otherwise the eight nodes stand alone.
      if (rec[8] > 0) widenmoved(b, x, y, z, rec + 8, 1, e);
    } else {
      widenmoved(b, x, y, z, rec, 3, e);
    }
  }
  // Surfaces, curves and block boundaries are taken where they are; the explode factor does not
  // move them.
  widenscene(b);
  return b;
}

// Drops the interface number and leaves the walk and its selection to forbbregionsof, so both
// variants visit the same records in the same order.
void forbbregions(const std::function<void(const hxint reg[6], const double t[3], const double m[9])>& f) {
  forbbregionsof([&](hxint, const hxint* reg, const double* t, const double* m) { f(reg, t, m); });
}

void forbbregionsof(const std::function<void(hxint b, const hxint reg[6], const double t[3], const double m[9])>& f) {
  // The loop variable is not used: pb takes no record argument and reads the record on which the
  // walk currently stands.
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    if (pb(Bbw::side) != 1) continue;
    const hxint vb = pb(Bbw::iface);
    // The range tests come first so that bbrecword is reached only with a number whose record lies
    // inside the array.
    if (vb < 1 || vb > walen(wa::bbifint) / bbrec::words || bbrecword(vb, bbrec::kind) != 1) continue;
    hxint r[6];
    pbregion(r);
    // Shift and matrix are copied into locals that live for one step of the loop, so a callback
    // that wants to keep them must copy them.
    double t[3], m[9];
    for (int w = 0; w < 3; ++w) t[w] = pb(Bbw::shift + w);
    for (int w = 0; w < 9; ++w) m[w] = pb(Bbw::matrix + w);
    f(vb, r, t, m);
  }
}

// The grid is marked open without a test, so this must be called only while a part is open. The
// array addresses and counts are those of the moment of the call.
Partgrid openpartgrid() {
  Partgrid g;
  g.open = true;
  g.x = Realarr(wordptr(wabase(wa::xcoord)));
  g.y = Realarr(wordptr(wabase(wa::ycoord)));
  g.z = Realarr(wordptr(wabase(wa::zcoord)));
  g.n1 = lastfulli();
  g.n2 = lastfullj();
  g.n3 = lastfullk();
  g.step = idxtab.nodestep;
  g.coordsys = repopts.csys;
  return g;
}

Box partscenebox(const Partgrid& g) {
  Box b;
  if (g.open) widenindexspace(b, g, 3);
  widensurfaces(b);
  widencurves(b);
  // The last part's stored box is left out here; the nodes of an open part come from the grid
  // instead. The order of these steps does not matter, since widening only takes minima and
  // maxima.
  widenparts(b, parmget(parm::nparts) - 1);
  widenboundaries(b);
  if (g.open) widenbbregions(b, g);
  return b;
}

// Only x and y are widened, so z is still inverted on return; platefit sets it to zero. A grid
// that is not open gives the empty box.
Box platescenebox(const Partgrid& g) {
  Box b;
  if (g.open) widenindexspace(b, g, 2);
  return b;
}

Box triscenebox(const std::int64_t* tri, hxint n, Realarr x, Realarr y, Realarr z) {
  Box b;
  for (hxint r = 0; r < n; ++r) {
    const std::int64_t* rec = tri + 7 * r;
    // An inactive triangle is skipped before its node words are used as indices.
    if (rec[0] > 0) widen4(b, x, y, z, rec + 1, 3);
  }
  widencurves(b);
  widenparts(b, parmget(parm::nparts) - 1);
  return b;
}

Box partpicbox(const std::int64_t* facemaps, hxint facestride, const std::int64_t* edgemaps,
               hxint edgestride, Realarr x, Realarr y, Realarr z) {
  Box b;
  const hxint I = idxtab.nred[0], J = idxtab.nred[1], K = idxtab.nred[2];
  // The position is computed in the reduced grid, so the arrays must be laid out by the reduced
  // counts, not by the full index space.
  auto node = [&](hxint i, hxint j, hxint k) {
    const hxint q = i + I * ((j - 1) + J * (k - 1));
    b.widen(x(q), y(q), z(q));
  };
  // The bit field readers need somewhere to put a value; only their return values are tested here.
  hxint v = 0;
  for (hxint k = 1; k <= K; ++k)
    for (hxint j = 1; j <= J; ++j)
      for (hxint i = 1; i <= I; ++i) {
        // The full indices serve only to detect null entries. In the face map normal to i, j runs
        // fastest, then k, then i: with J = 4 and K = 3, face (2, 3, 1) has bit (1 * 2 + 0) * 3 +
        // 2 = 8. A face counts when its bit is clear.
        const hxint fi = redfull(0, i), fj = redfull(1, j), fk = redfull(2, k);
        // Faces normal to i, j and k.
        if (j < J && k < K && fi && fj && fk && redfull(1, j + 1) && redfull(2, k + 1) &&
            bfgetface(1, i, j, k, v) &&
            !bfget1(facemaps, ((i - 1) * (K - 1) + (k - 1)) * (J - 1) + (j - 1))) {
          node(i, j, k), node(i, j + 1, k), node(i, j + 1, k + 1), node(i, j, k + 1);
        }
        // In this map i runs fastest, then k, then j. There is one cell fewer than nodes in each
        // direction of the face, hence I - 1 and K - 1.
        if (i < I && k < K && fi && fj && fk && redfull(0, i + 1) && redfull(2, k + 1) &&
            bfgetface(2, i, j, k, v) &&
            !bfget1(facemaps + facestride, ((j - 1) * (K - 1) + (k - 1)) * (I - 1) + (i - 1))) {
          node(i, j, k), node(i + 1, j, k), node(i + 1, j, k + 1), node(i, j, k + 1);
        }
        // In the third map i runs fastest, then j, then k.
        if (i < I && j < J && fi && fj && fk && redfull(0, i + 1) && redfull(1, j + 1) &&
            bfgetface(3, i, j, k, v) &&
            !bfget1(facemaps + 2 * facestride, ((k - 1) * (J - 1) + (j - 1)) * (I - 1) + (i - 1))) {
          node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k), node(i, j + 1, k);
        }
        // Edges along i, j and k.
        if (i < I && fi && fj && fk && redfull(0, i + 1) && bfgetedge(1, i, j, k, v) &&
            bfget1(edgemaps, ((i - 1) * K + (k - 1)) * J + (j - 1))) {
          // Edges use the opposite sense to faces: a set bit takes them in.
          node(i, j, k), node(i + 1, j, k);
        }
        // Across an edge the counts are node counts, not cell counts: here i runs fastest over I,
        // then k over K, then j.
        if (j < J && fi && fj && fk && redfull(1, j + 1) && bfgetedge(2, i, j, k, v) &&
            bfget1(edgemaps + edgestride, (i - 1) + I * ((j - 1) * K + (k - 1)))) {
          node(i, j, k), node(i, j + 1, k);
        }
        // In the map along k, i runs fastest over I, then j over J, then k.
        if (k < K && fi && fj && fk && redfull(2, k + 1) && bfgetedge(3, i, j, k, v) &&
            bfget1(edgemaps + 2 * edgestride, (i - 1) + I * ((k - 1) * J + (j - 1)))) {
          node(i, j, k), node(i, j, k + 1);
        }
      }
  return b;
}

Box platepicbox(const std::int64_t* facemap, const std::int64_t* edgemaps, hxint edgestride,
                Realarr x, Realarr y) {
  Box b;
  const hxint I = idxtab.nred[0], J = idxtab.nred[1];
  auto node = [&](hxint i, hxint j) {
    const hxint q = i + I * (j - 1);
    b.widenxy(x(q), y(q));
  };
  hxint v = 0;
  for (hxint j = 1; j <= J; ++j)
    for (hxint i = 1; i <= I; ++i) {
      const hxint fi = redfull(0, i), fj = redfull(1, j);
      if (!fi || !fj) continue;
      // The bit positions are those of the three-dimensional picture with k = 1 and K = 1, so a
      // plate is addressed as a single layer.
      if (i < I && j < J && redfull(0, i + 1) && redfull(1, j + 1) && bfgetface(3, i, j, 1, v) &&
          !bfget1(facemap, (j - 1) * (I - 1) + (i - 1))) {
        node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1);
      }
      if (i < I && redfull(0, i + 1) && bfgetedge(1, i, j, 1, v) &&
          bfget1(edgemaps, (i - 1) * J + (j - 1))) {
        node(i, j), node(i + 1, j);
      }
      if (j < J && redfull(1, j + 1) && bfgetedge(2, i, j, 1, v) &&
          bfget1(edgemaps + edgestride, (i - 1) + I * (j - 1))) {
        node(i, j), node(i, j + 1);
      }
    }
  return b;
}

void boxfacelist(Realarr x, Realarr y, Realarr z, const std::int64_t* faces, hxint n4, hxint n8,
                 hxint n9, Box& b) {
  // The three groups follow one another without gaps. A nine-node face takes 12 words, of which
  // the first 9 are nodes. With n4 = 2 and n8 = 1, the nine-node faces begin at word 16. A
  // negative count is treated as zero.
  const std::int64_t* p = faces;
  for (hxint e = 0; e < std::max<hxint>(n4, 0); ++e, p += 4) widen4(b, x, y, z, p, 4);
  for (hxint e = 0; e < std::max<hxint>(n8, 0); ++e, p += 8) widen4(b, x, y, z, p, 8);
  for (hxint e = 0; e < std::max<hxint>(n9, 0); ++e, p += 12) widen4(b, x, y, z, p, 9);
}

void boxnodelist(Realarr x, Realarr y, Realarr z, const std::int64_t* renumber, hxint nmain,
                 const std::int64_t* index, hxint n, Box& b) {
  if (n <= 0) return;
  // place[c - 1]: the node copied to compacted place c.
  std::vector<hxint> place;
  // A node is recorded when its number exceeds all places so far, so of several nodes with one
  // number the first is kept. The numbers 1, 0, 2, 2, 3 give the places 1, 3, 5. This relies on
  // new numbers appearing in rising order without gaps.
  for (hxint i = 1; i <= nmain; ++i)
    if (renumber[i - 1] > static_cast<hxint>(place.size())) place.push_back(i);
  for (hxint e = 0; e < n; ++e) {
    const hxint c = index[e];
    // Entries that name no recorded place are skipped.
    if (c < 1 || c > static_cast<hxint>(place.size())) continue;
    const hxint q = place[c - 1];
    b.widen(x(q), y(q), z(q));
  }
}

void boxfaceset(Realarr x, Realarr y, Realarr z, std::string_view name8, Box& b) {
  std::vector<hxint> nodes, sizes;
  fsetfaces(name8, nodes, sizes);
  // The corners and mid-side nodes; a centre node adds nothing.
  std::size_t at = 0;
  // The start advances by the full face size even though at most eight nodes are read. Sizes 4, 9
  // and 4 start at 0, 4 and 13.
  for (const hxint n : sizes) {
    for (hxint q = 0; q < std::min<hxint>(n, 8); ++q) b.widen(x(nodes[at + q]), y(nodes[at + q]), z(nodes[at + q]));
    at += static_cast<std::size_t>(n);
  }
}

void boxquads2(Realarr x, Realarr y, const std::int64_t* quads, hxint n, Box& b) {
  for (hxint e = 0; e < 4 * n; ++e) {
    const hxint q = quads[e];
    b.widenxy(x(q), y(q));
  }
}

// An invalid type and a surface without a stored box both give the empty box, so a caller can test
// empty() in either case.
Box surfbox(hxint n) {
  Box b;
  const hxint type = srftype(n);
  if (type <= 0) return b;
  if (type == stype::composite) {
    const Srfentry e = srfentryof(n);
    // The members are gathered in u while b stays empty, so that b can be returned as the empty
    // result at any point.
    Box u;
    for (hxint m = 1; m <= srfmembercount(e); ++m) {
      const hxint s = srfmember(e, m);
      const hxint t = srftype(s);
      if (t <= 0) continue;
      // One member of a type that has no box makes the whole composite unboxed, whatever u already
      // holds. A member that merely lacks a stored box is passed over.
      if (srfunboxed(t)) return b;
      double lo[3], hi[3];
      if (srfstoredbox(s, lo, hi)) {
        u.widen(lo[0], lo[1], lo[2]);
        u.widen(hi[0], hi[1], hi[2]);
      }
    }
    return u;
  }
  double lo[3], hi[3];
  if (srfstoredbox(n, lo, hi)) {
    b.widen(lo[0], lo[1], lo[2]);
    b.widen(hi[0], hi[1], hi[2]);
  }
  return b;
}

namespace {
Extenthook extenthook = nullptr;
}  // namespace

// There is one hook for all fits; a new one replaces the old, and a null pointer turns the
// extension off.
void setextenthook(Extenthook h) { extenthook = h; }

void viewfit(Box b, bool partphase) {
  Viewstate& v = graphics::viewstate;
  surfextent(b.lo, b.hi);
  // The hook gets the box before the test for emptiness, so points it adds can keep the scene from
  // counting as empty.
  if (extenthook != nullptr) extenthook(b.lo, b.hi);
  for (int a = 0; a < 3; ++a) {
    // Each empty axis is closed by itself, but only x sets or clears the empty-scene flag.
    if (b.hi[a] < b.lo[a]) {
      b.lo[a] = -1.0;
      b.hi[a] = 1.0;
      if (a == 0) v.scenefit = 1;
    } else if (a == 0) {
      v.scenefit = 0;
    }
  }
  // This runs after the empty axes have become -1 to 1, because an inverted range would also pass
  // the test for a flat one.
  for (int a = 0; a < 3; ++a)
    if (b.hi[a] - b.lo[a] < flatext) {
      const double c = 0.5 * (b.lo[a] + b.hi[a]);
      b.lo[a] = c - flatext;
      b.hi[a] = c + flatext;
    }
  double s = 0.0;
  // The axis scales enter only the view scale; the stored limits and centre stay in model
  // coordinates. Extents 3, 4 and 0 with unit axis scales give s = 25 and a scale of 0.2.
  for (int a = 0; a < 3; ++a) {
    const double l = (b.hi[a] - b.lo[a]) * v.axscale[a];
    s += l * l;
  }
  // Away from the origin c +- 3.16e-18 rounds back to c: a flat scene there
  // keeps the scale 1 rather than an infinite one.
  v.scale = (partphase && s <= flatext) || !(s > 0.0) ? 1.0 : 1.0 / std::sqrt(s);
  for (int a = 0; a < 3; ++a) {
    v.scenemin[a] = b.lo[a];
    v.scenemax[a] = b.hi[a];
    v.centre[a] = 0.5 * (b.lo[a] + b.hi[a]);
  }
}

void platefit(Box b) {
  Viewstate& v = graphics::viewstate;
  // The flag is taken from x before the loop, which closes the range and would hide that it was
  // empty.
  v.scenefit = b.hi[0] < b.lo[0] ? 1 : 0;
  for (int a = 0; a < 2; ++a)
    if (b.hi[a] < b.lo[a]) {
      b.lo[a] = -1.0;
      b.hi[a] = 1.0;
    }
  // The x-y box has no usable z range; setting both limits to zero also puts the z centre at zero.
  b.lo[2] = b.hi[2] = 0.0;
  const double dx = (b.hi[0] - b.lo[0]) * v.axscale[0], dy = (b.hi[1] - b.lo[1]) * v.axscale[1];
  const double s = dx * dx + dy * dy;
  // Scaled extents 6 and 8 give 1 / 10. A single point has s = 0 and keeps the scale 1, which
  // avoids a division by zero.
  v.scale = s > 0.0 ? 1.0 / std::sqrt(s) : 1.0;
  for (int a = 0; a < 3; ++a) {
    v.scenemin[a] = b.lo[a];
    v.scenemax[a] = b.hi[a];
    v.centre[a] = 0.5 * (b.lo[a] + b.hi[a]);
  }
}

// Indices run from 1 to the count, so the extent is count - 1 and the middle (count + 1) / 2.
// Counts 5, 4 and 1 give d = 16 + 9 + 0 = 25, scale 0.2 and centre (3, 2.5, 1).
void idxviewscale(double& scale, double centre[3]) {
  const double I = static_cast<double>(idxtab.nred[0]);
  const double J = static_cast<double>(idxtab.nred[1]);
  const double K = static_cast<double>(idxtab.nred[2]);
  const double d = (I - 1) * (I - 1) + (J - 1) * (J - 1) + (K - 1) * (K - 1);
  scale = d == 0.0 ? 1.0 : 1.0 / std::sqrt(d);
  centre[0] = 0.5 * (I + 1);
  centre[1] = 0.5 * (J + 1);
  centre[2] = 0.5 * (K + 1);
}

// The arrays are changed in place, so a second call would convert pixels again. y is turned over
// because the result counts from the opposite edge: y = 0.25 with h = 800 becomes 600.
void projtopixels(double* x, double* y, double* depth, hxint n, double w, double h, double offset,
                  double scale) {
  for (hxint p = 0; p < n; ++p) {
    x[p] *= w;
    y[p] = (1.0 - y[p]) * h;
    depth[p] = (depth[p] - offset) * scale;
  }
}

}  // namespace hx
