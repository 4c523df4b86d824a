// The set editor's bricks, faces and polygon facets: see setfaces.h.
#include "gui/tools/setfaces.h"

#include <algorithm>
#include <unordered_set>

#include "core/mergedmesh.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/polysets.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/projscene.h"
#include "graphics/wireframe/srfproj.h"
#include "gui/tools/picknode.h"
#include "gui/tools/seteditor.h"
#include "gui/tools/setlasso.h"
#include "gui/tools/setvis.h"
#include "merge/mesh/gather.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// The corner positions (1..8) of the six slots of a brick.
constexpr int slotcorners[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7}, {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};

// The displayed brick faces of an order: 4 corners an entry and the
// entry's brick number, from the picture's display list.
void brickfacelist(bool quadratic, std::vector<hxint>& faces, std::vector<hxint>& bricks) {
  // The brick faces lie at the front of the display list, so position k in both outputs is also
  // entry k of the list. facebits and mrgfacepixels rely on that match. Both vectors are emptied
  // first, which lets the caller reuse them and leaves them empty when the list is too short.
  faces.clear();
  bricks.clear();
  const Shownnodes s = mrgshown();
  const hxint stride = quadratic ? 11 : 6, array = quadratic ? wa::poly2ord : wa::extpoly;
  const hxint last = quadratic ? s.qend3 : s.end3;
  if (last < 1 || last > walen(array) / stride) return;
  const std::int64_t* rec = wordptr(wabase(array));
  for (hxint k = 0; k < last; ++k, rec += stride) {
    // A second-order entry has its corners at words 0, 2, 4 and 6, a first-order one at words 0 to
    // 3.
    for (int c = 0; c < 4; ++c) faces.push_back(rec[quadratic ? 2 * c : c]);
    bricks.push_back(rec[quadratic ? 10 : 5]);
  }
}

// The picture positions of node row q (work array 8), false outside it.
bool pictured(hxint q, double& u, double& v) {
  // The row is checked against the node table and the array against three blocks of n values
  // before the reads; u comes from the first block and v from the second.
  const hxint n = parmget(parm::nodesize);
  if (q < 1 || q > n || walen(wa::work8) < 3 * n) return false;
  u = wareal(wa::work8, q);
  v = wareal(wa::work8, n + q);
  return true;
}

// A corner counts when it is not found among those before it: rows 5, 7, 7, 9 give 3.
hxint distinct(const hxint row[4]) {
  hxint d = 0;
  for (int k = 0; k < 4; ++k) d += std::find(row, row + k, row[k]) == row + k ? 1 : 0;
  return d;
}

}  // namespace

bool setedfacekind(hxint kind) {
  return kind == setkind::bricks || kind == setkind::faces || kind == setkind::polygons || kind == setkind::qbricks;
}

// Step 3 is one step back modulo 4, so the two steps walk the slot's corners both ways. For slot
// 1, start 1 and step 3 visit positions 1, 0, 3, 2, that is corners 3, 2, 6, 7. If repeated nodes
// let several slots match, the lowest is returned.
hxint brickslot(const hxint c[8], const hxint f[4]) {
  for (int s = 0; s < 6; ++s)
    for (int start = 0; start < 4; ++start)
      for (const int step : {1, 3}) {
        bool same = true;
        for (int k = 0; k < 4 && same; ++k) same = c[slotcorners[s][(start + step * k) % 4] - 1] == f[k];
        if (same) return s + 1;
      }
  return 0;
}

std::vector<hxint> facebits(const std::vector<hxint>& faces, const std::vector<hxint>& bricks,
                            const std::vector<hxint>& corners, hxint offset) {
  // Entries without a match stay at -1 instead of being left out, which keeps the result aligned
  // with the display list. With offset 0, brick 3 and slot 2 give 6 * 2 + 2 = 14.
  std::vector<hxint> bits(bricks.size(), -1);
  const auto nb = static_cast<hxint>(corners.size() / 8);
  for (std::size_t e = 0; e < bricks.size() && 4 * e + 3 < faces.size(); ++e) {
    const hxint b = bricks[e];
    if (b < 1 || b > nb) continue;
    const hxint slot = brickslot(corners.data() + 8 * (b - 1), faces.data() + 4 * e);
    if (slot > 0) bits[e] = offset + 6 * (b - 1) + slot;
  }
  return bits;
}

// A brick's number is its place among the records kept here: those without a positive material
// take no place, so the nth record kept is brick n. Changing this filter would shift the numbers
// that facebits, selbricks and brickpixel look up.
std::vector<hxint> brickcorners(bool quadratic) {
  std::vector<hxint> corners;
  const Mergedmesh& m = mrgview();
  if (!quadratic) {
    m.forbricks8([&corners](hxint, const Brick8& b) {
      if (b.mat > 0) corners.insert(corners.end(), b.nodes, b.nodes + 8);
    });
    return corners;
  }
  for (hxint r = 1; r <= m.counts.brick20recs; ++r) {
    hxint rec[29] = {};
    m.brick20(r, rec);
    if (rec[Br20w::mat] >= 1) corners.insert(corners.end(), rec + Br20w::nodes, rec + Br20w::nodes + 8);
  }
  return corners;
}

Facemap facemapbuild(const Setedcounts& c) {
  Facemap f;
  std::vector<hxint> faces, bricks;
  brickfacelist(false, faces, bricks);
  f.bits1 = facebits(faces, bricks, brickcorners(false), 0);
  brickfacelist(true, faces, bricks);
  // Quadratic face bits follow those of the linear bricks and the linear shells: with nb = 2 and
  // ns = 3 the first possible one is 15 + 1 = 16.
  const hxint q0 = 6 * c.nb + c.ns;
  f.bits2 = facebits(faces, bricks, brickcorners(true), q0);
  const hxint a = 6 * c.nb / 64 + 6 * c.nqb / 64;
  f.map.assign(static_cast<std::size_t>(a + 2), 0);
  const hxint limit = 64 * (a + 2);
  // Entries of -1 and positions beyond the allotted words are passed over, so the writes stay
  // inside the map.
  for (const hxint b : f.bits1)
    if (b >= 0 && b < limit) bfput1(f.map.data(), b, 1);
  for (const hxint b : f.bits2) {
    const hxint k = 64 * (6 * c.nb / 64) + b - q0;
    if (b >= 0 && k >= 0 && k < limit) bfput1(f.map.data(), k, 1);
  }
  return f;
}

// Brick faces fill each list from entry 0 up to its first end mark. The numbers returned are brick
// numbers; mrgfacepixels replaces them by face bits.
std::vector<Elempixel> mrgbrickfaces(bool quadratic) {
  const Shownnodes s = mrgshown();
  Entryrange l;
  if (quadratic) l = {true, 5, 0, s.qend3, 4, {0, 2, 4, 6}};
  else l = {false, 2, 0, s.end3, 4, {0, 1, 2, 3}};
  return mrgentrypixels(l);
}

std::vector<Elempixel> mrgfacepixels(const Facemap& f, const Setedcounts& c) {
  const Shownnodes s = mrgshown();
  std::vector<Elempixel> r;
  auto take = [&r](std::vector<Elempixel> list, const std::vector<hxint>* bits, hxint offset) {
    for (Elempixel& e : list) {
      if (bits != nullptr) {
        // The entry's list position picks its face bit, so the face map must be built from the
        // same display list as the one being read. A brick face without a slot is dropped here.
        const auto k = static_cast<std::size_t>(e.entry);
        if (e.entry < 0 || k >= bits->size() || (*bits)[k] < 0) continue;
        e.number = (*bits)[k];
      } else {
        e.number += offset;
      }
      // A triangle stored with its fourth corner repeating the third counts only its first three,
      // so the repeated corner does not count twice towards the required number.
      e.counted = distinct(e.row);
      if (e.counted >= 3) r.push_back(e);
    }
  };
  take(mrgbrickfaces(false), &f.bits1, 0);
  take(mrgentrypixels(Entryrange{false, 1, s.end3, s.end2, 4, {0, 1, 2, 3}}), nullptr, 6 * c.nb);
  take(mrgbrickfaces(true), &f.bits2, 0);
  take(mrgentrypixels(Entryrange{true, 4, s.qend3, s.qend2, 4, {0, 2, 4, 6}}), nullptr,
       6 * c.nb + c.ns + 6 * c.nqb);
  return r;
}

// Facet counts of 4, 0 and 3 give 0, 4, 4, 7: an empty surface repeats the value before it.
// Negative counts are taken as 0, so the sums never fall.
std::vector<hxint> polycounts() {
  std::vector<hxint> cum(static_cast<std::size_t>(std::max<hxint>(nsurf, 0) + 1), 0);
  for (hxint i = 1; i <= nsurf; ++i)
    cum[static_cast<std::size_t>(i)] = cum[static_cast<std::size_t>(i - 1)] + std::max<hxint>(psetsrffacets(i), 0);
  return cum;
}

std::vector<Elempixel> mrgpolypixels(const std::vector<hxint>& cum) {
  std::vector<Elempixel> r;
  const Depthraster raster = pickraster();
  for (hxint i = 1; i <= nsurf && i < static_cast<hxint>(cum.size()); ++i) {
    if (!facetsurface(i)) continue;
    const hxint first = cum[static_cast<std::size_t>(i - 1)], count = cum[static_cast<std::size_t>(i)] - first;
    (void)forsrffacets(i, [&](const Srfscratch& g, const std::int64_t* quads, hxint nq) {
      // The bound by count keeps a surface's facets within its own range of numbers, even if more
      // facets are handed over than cum allows for.
      for (hxint k = 0; k < std::min(nq, count); ++k) {
        Elempixel e;
        e.number = first + k;
        e.nodes = 4;
        e.entry = k;
        bool ok = true;
        double u[4], v[4], z[4];
        for (int c = 0; c < 4 && ok; ++c) {
          const hxint p = quads[4 * k + c];
          ok = p >= 1 && p <= g.n;  // a point the surface lacks: the facet left out
          if (!ok) break;
          // These are point numbers within one surface, not node rows of the mesh; facestarlines
          // needs them only to see which corners repeat.
          e.row[c] = p;
          u[c] = g.wx[p - 1], v[c] = g.wy[p - 1], z[c] = g.depth[p - 1];
          fractionpixel(u[c], v[c], e.px[c], e.py[c]);
          e.seen[c] = rastvisible(u[c], v[c], z[c], raster);
        }
        if (!ok) continue;
        // Runs only after all four corners have been filled in; the star's centre needs its own
        // test because it can be hidden while the corners are visible.
        e.midseen = rastvisquad(u, v, z, raster);
        r.push_back(e);
      }
    });
  }
  return r;
}

// Marking is finished for all faces before any brick is counted, because a corner may be marked
// through a neighbour's face that comes later in the list.
hxint selbricks(const Lassomap& map, const std::vector<Elempixel>& faces, const std::vector<hxint>& corners,
                hxint required, hxint mode, std::vector<hxint>& changed) {
  changed.clear();
  std::unordered_set<hxint> marked, processed;
  for (const Elempixel& e : faces)
    for (hxint c = 0; c < e.nodes && c < 4; ++c)
      if (e.seen[c] && map.get(e.px[c], e.py[c])) marked.insert(e.row[c]);
  const auto nb = static_cast<hxint>(corners.size() / 8);
  for (const Elempixel& e : faces) {
    const hxint b = e.number;
    // A brick may show several faces; handling it once keeps Toggle from flipping it back at its
    // second face.
    if (b < 1 || b > nb || processed.count(b) != 0) continue;
    bool touched = false;
    for (hxint c = 0; c < e.nodes && c < 4; ++c) touched = touched || marked.count(e.row[c]) != 0;
    if (!touched) continue;
    processed.insert(b);
    // Sorting and removing repeats makes a node that fills several corners of a collapsed brick
    // count once.
    std::vector<hxint> mine(corners.begin() + 8 * (b - 1), corners.begin() + 8 * b);
    std::sort(mine.begin(), mine.end());
    mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
    hxint count = 0;
    // All the brick's corners are looked up, not only those of the face at hand, so marks from
    // several faces add up. With 3 marked nodes and 4 required the brick stays as it is.
    for (const hxint q : mine) count += marked.count(q) != 0 ? 1 : 0;
    if (count >= required && setedapply(b, mode)) changed.push_back(b);
  }
  return static_cast<hxint>(changed.size());
}

// One corner without a picture position makes the whole call fail and leaves p unchanged. Each of
// the 8 corners weighs an eighth, so a repeated node pulls the centre towards it.
bool brickpixel(const std::vector<hxint>& corners, hxint b, Brickpixel& p) {
  if (b < 1 || b > static_cast<hxint>(corners.size() / 8)) return false;
  double su = 0.0, sv = 0.0;
  for (hxint c = 0; c < 8; ++c) {
    double u = 0.0, v = 0.0;
    if (!pictured(corners[static_cast<std::size_t>(8 * (b - 1) + c)], u, v)) return false;
    su += u / 8.0, sv += v / 8.0;
  }
  p.number = b;
  fractionpixel(su, sv, p.px, p.py);
  return true;
}

// Bricks are counted by distinct nodes through selbricks and marked at their centre; faces and
// facets go through selelems and are marked by a star. Any other kind does nothing.
void setfacesselect(const Lassomap& map) {
  const Seteditstate& st = setedit();
  const hxint kind = st.kind;
  if (kind == setkind::bricks || kind == setkind::qbricks) {
    const bool q = kind == setkind::qbricks;
    const std::vector<hxint> corners = brickcorners(q);
    std::vector<hxint> changed;
    (void)selbricks(map, mrgbrickfaces(q), corners, st.required, st.mode, changed);
    for (const hxint b : changed) {
      Brickpixel p;
      if (brickpixel(corners, b, p)) nodemarker(p.px, p.py);
    }
    return;
  }
  std::vector<Elempixel> elems;
  if (kind == setkind::faces) {
    const Setedcounts c = setedcountsnow();
    const Facemap f = facemapbuild(c);
    std::vector<hxint> bits = f.bits1;
    bits.insert(bits.end(), f.bits2.begin(), f.bits2.end());
    // The editor gets the map and the joined face bits, linear ones first, before the selection
    // changes any member.
    seteditfaces(f.map, bits);
    elems = mrgfacepixels(f, c);
  } else if (kind == setkind::polygons) {
    std::vector<hxint> cum = polycounts();
    elems = mrgpolypixels(cum);
    // The counts are moved away here, so the facets must be gathered before this line.
    seteditpolys(std::move(cum));
  } else {
    return;
  }
  std::vector<std::size_t> hit;
  (void)selelems(map, elems, st.required, st.mode, hit);
  // Only changed elements are drawn. In XOR a second drawing of the same marker erases it, so a
  // member that is removed loses its marker.
  for (const std::size_t k : hit) elemmarker(elems[k]);
}

void setfacesmarks() {
  const hxint kind = setedit().kind;
  if (kind == setkind::bricks || kind == setkind::qbricks) {
    const std::vector<hxint> corners = brickcorners(kind == setkind::qbricks);
    const auto nb = static_cast<hxint>(corners.size() / 8);
    // Every brick of the mesh is tried, including one with no face on display, as long as its
    // corners have picture positions. Faces and facets are marked below only when the picture
    // shows them.
    for (hxint b = 1; b <= nb; ++b) {
      Brickpixel p;
      if (seteditget(b) && brickpixel(corners, b, p)) nodemarker(p.px, p.py);
    }
    return;
  }
  std::vector<Elempixel> elems;
  if (kind == setkind::faces) {
    const Setedcounts c = setedcountsnow();
    elems = mrgfacepixels(facemapbuild(c), c);
  } else if (kind == setkind::polygons) {
    elems = mrgpolypixels(polycounts());
  }
  // For any other kind the list is still empty and nothing is drawn.
  for (const Elempixel& e : elems)
    if (seteditget(e.number)) elemmarker(e);
}

}  // namespace hx
