// Depth ranges of displayed entities: one member per kind of entity, each
// widening a depth range by the entities of its kind that meet a screen
// window, so that a 16-bit depth raster can be scaled to what a picture
// will draw. The members differ on purpose in their window test and in the
// depths they keep; each names its own:
//   overlap    the entity's x and y extents meet the window, bounds included;
//   strict     they meet it strictly;
//   inside     each point is taken by itself when it lies in the window;
//   allinside  every point lies in x0 < x <= x1, y0 < y <= y1, or none.
// Depths at or above the far-depth mark, or the slice depth, do not widen
// the range where a member keeps depths below that limit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/view/projscene.h"
#include "graphics/view/scenebox.h"

namespace hx {

struct Scrwin {
  double x0 = 0.0, x1 = 1.0, y0 = 0.0, y1 = 1.0;
};
// A depth range, or a screen extent in one coordinate; unset until widened.
struct Zrange {
  double lo = 3.16e18, hi = -3.16e18;
  bool empty() const { return lo > hi; }
  void widen(double z) {
    if (z < lo) lo = z;
    if (z > hi) hi = z;
  }
};

// Projected points by node number (from 1), through a renumbering table
// when one is given (a mapped 0: no point).
struct Projpts {
  Realarr x, y, z;
  const std::int64_t* renumber = nullptr;
  hxint nrenumber = 0;
  // Inline: the display passes ask it for every corner of every face.
  bool at(hxint node, double& px, double& py, double& pz) const {
    hxint q = node;
    if (renumber != nullptr) {
      if (node < 1 || node > nrenumber) return false;
      q = renumber[node - 1];
    }
    if (q < 1) return false;
    px = x(q), py = y(q), pz = z(q);
    return true;
  }
};

// The window tests and the depth limits of the members.
enum class Wtest { overlap, strict, inside, allinside, none };
enum class Zkeep { all, belowfar, belowslice };

// Up to 9 points of one entity.
struct Entpts {
  double x[9], y[9], z[9];
  int n = 0;
  bool missing = false;  // a point had no projection
  void add(double px, double py, double pz) {
    x[n] = px;
    y[n] = py;
    z[n] = pz;
    ++n;
  }
};
// The entity under the test; its kept depths widen r. True when the entity
// passed the test (for inside: when any point did).
bool zrtake(const Entpts& e, const Scrwin& w, Wtest t, Zkeep k, Zrange& r);

// The first-order display entries of the switched-on classes whose material
// and part are shown (with exact, whose display flags are both 1): f(record,
// nodes), 4 nodes or 2 for a 1D element; with from and to, only those of
// records from .. to - 1 (from 0). The flags are looked up again only where
// a record's material and part word differs from the one before (a part's
// records follow one another).
template <class F>
void forelems1(const Shownnodes& s, F&& f, bool exact = false, hxint from = 0, hxint to = INT64_MAX) {
  if (s.rec6 == nullptr) return;
  const hxint ends[4] = {0, s.end3, s.end2, s.end1};
  std::int64_t word = 0;
  bool take = false, known = false;
  for (int c = 0; c < 3; ++c) {
    if (!s.classes[c]) continue;
    for (hxint k = std::max(ends[c], from); k < std::min(ends[c + 1], to); ++k) {
      const std::int64_t* rec = s.rec6 + 6 * k;
      if (!known || rec[4] != word) {
        word = rec[4], known = true;
        const hxint m = matflag(rec6mat(word)), p = partflag(rec6part(word));
        take = exact ? m == 1 && p == 1 : m != 0 && p != 0;
      }
      if (take) f(rec, c == 2 ? 2 : 4);
    }
  }
}
// The second-order entries of the switched-on classes (with select, those
// whose material and part are shown): f(record, class), 0 a 3D face, 1 a 2D
// face, 2 a 1D element.
template <class F>
void forelems2(const Shownnodes& s, bool select, F&& f) {
  if (s.rec11 == nullptr) return;
  const hxint ends[4] = {0, s.qend3, s.qend2, s.qend1};
  for (int c = 0; c < 3; ++c) {
    if (!s.classes[3 + c]) continue;
    for (hxint k = ends[c]; k < ends[c + 1]; ++k) {
      const std::int64_t* rec = s.rec11 + 11 * k;
      if (select && (!matshown(rec11mat(rec[9])) || !partshown(rec11part(rec[9])))) continue;
      f(rec, c);
    }
  }
}
// The model centre of a quadratic face record: its centre node (word 9),
// else 0.5 (sum of the mid-side nodes) - 0.25 (sum of the corners).
void quadcentre(const std::int64_t* rec, Realarr x, Realarr y, Realarr z, double c[3]);

// Whether a region of reduced indices (low corner first) is present: a
// vertex its node, a line every edge along it, a face region every face; a
// volume needs no test. The full-index nodes of a present region, each as
// regionpoint gives it (M row by row).
bool regionpresent(const hxint reg[6]);
// Full node (i, j, k) of the part as a point of its region: in model
// coordinates as partnodexyz gives them (a cylindrical part's through the
// active local system, a spherical part's converted too), then moved by
// M p + t.
void regionpoint(const Partgrid& g, hxint i, hxint j, hxint k, const double m[9], const double t[3], double o[3]);
void regionnodes(const Partgrid& g, const hxint reg[6], const double m[9], const double t[3],
                 const std::function<void(double, double, double)>& f);
// The outline chains of the shown parts: per part in part order a count
// word, then chains of a length L and L nodes, a length 0 ending the part;
// a count of 0 ending the list. f(nodes, L) for the chains of shown parts.
template <class F>
void foroutlines(const std::int64_t* list, F&& f) {
  const std::int64_t* p = list;
  for (hxint part = 1; *p != 0; ++part) {
    ++p;
    const bool shown = partshown(part);
    while (*p != 0) {
      const hxint len = *p++;
      if (shown) f(p, len);
      p += len;
    }
    ++p;
  }
}

// The nodes of the SPH-particle (kind 70, while sph) and discrete-element
// (72, while dem) condition records of shown materials in shown parts.
void forcondnodes(bool sph, bool dem, const std::function<void(hxint)>& f);

// The part picture over the reduced node grid (I x J x K of the open part):
// faces and edges chosen by their maps, overlap, every depth; then the
// raster offset and scale of the 16-bit depths (offset 0 and 32762/1.005
// for an empty or flat range).
void zrpartraster(Realarr x, Realarr y, Realarr z, const std::int64_t* facemaps, hxint facestride,
                  const std::int64_t* edgemaps, hxint edgestride, const Scrwin& w, Zrange& r,
                  double& offset, double& scale);
// The full-index nodes of a region of reduced indices (low corner first)
// whose entities are present, moved by x' = M x + t (M row by row),
// projected, inside, every depth.
void zrregion(const Partgrid& g, const hxint reg[6], const double m[9], const double t[3],
              double angle, double zoom, const Scrwin& w, Zrange& r);
// Every element face of the present faces (4 corners, or with node step 2
// the 8 boundary nodes and the centre, inside), then every segment of the
// present edges, over the full-index projected arrays; overlap, below the
// slice depth.
void zrpartfaces(const Partgrid& g, Realarr px, Realarr py, Realarr pz, const Scrwin& w,
                 Zrange& r);
// Records of 8 words whose word 1 is a node: inside, below far.
void zrnodelist(const std::int64_t* recs, hxint n, const Projpts& p, const Scrwin& w, Zrange& r);
// The first-order display elements of the switched-on classes whose
// material and part are shown: overlap, below far.
void zrelems1(const Shownnodes& s, const Projpts& p, const Scrwin& w, Zrange& r);
// 4-word node quadruples (no renumbering): overlap, below far.
void zrquadlist(const std::int64_t* quads, hxint n, const Projpts& p, const Scrwin& w, Zrange& r);
// The faces of a named face set: overlap, below far.
void zrnamedset(std::string_view name8, const Projpts& p, const Scrwin& w, Zrange& r);
// A list of depths: below far.
void zrvalues(const double* z, hxint n, Zrange& r);
// An m by n grid (first index fastest) in tiles of tile cells a side (below
// 1: int(p / (3 p^0.4)) limited to 1..10 for p points): strict per tile,
// every depth.
void zrgrid(hxint m, hxint n, const double* x, const double* y, const double* z, hxint tile,
            const Scrwin& w, Zrange& r);
// Facets of 4 point numbers (from 1) of npoints points (a facet naming
// another point is left out): strict, every depth.
void zrfacets(const std::int64_t* facets, hxint n, hxint npoints, const double* x, const double* y,
              const double* z, const Scrwin& w, Zrange& r);
// The cells of an nu by nv patch (point (a, b) at b + a nv) whose bit a +
// b (nu - 1) is set, then the extra triangles (9-word records, words 1-3
// point numbers after the patch points): strict, every depth.
void zrpatchmask(hxint nu, hxint nv, const double* x, const double* y, const double* z,
                 const std::int64_t* cellmap, const std::int64_t* tris, hxint ntri,
                 const Scrwin& w, Zrange& r);
// The segments of a polyline of (x, y, depth) triples: overlap, below far.
void zrpolyline(const double* t, hxint n, const Scrwin& w, Zrange& r);
// The display elements moved by their explode vectors and projected:
// strict, below far (a computed centre of a quadratic face is tested but
// does not widen the range).
void zrxplelems1(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                 double zoom, const Scrwin& w, Zrange& r);
void zrxplelems2(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                 double zoom, const Scrwin& w, Zrange& r);
// The packed face list (n4 entries of 4 nodes, n8 of 8, n9 of 9), each node
// projected: allinside, below far.
void zrfacelists(const std::int64_t* faces, hxint n4, hxint n8, hxint n9, Realarr x, Realarr y,
                 Realarr z, double angle, double zoom, const Scrwin& w, Zrange& r);
// The second-order faces (no window test, no selection), then the halves
// of the 1D quadratic elements (overlap): below far.
void zrelems2(const Shownnodes& s, const Projpts& p, const Scrwin& w, Zrange& r);
// The outline chains of the shown parts (per part a count word, chains of
// a length and its nodes, 0 ending the part; a count of 0 ending the list),
// projected: overlap per segment, below the slice depth.
void zroutlines(const std::int64_t* list, Realarr x, Realarr y, Realarr z, double angle,
                double zoom, const Scrwin& w, Zrange& r);
// Records of 10 words of up to 6 nodes (0 or less ends one): inside, below
// the slice depth.
void zrnoderecs(const std::int64_t* recs, hxint n, const Projpts& p, const Scrwin& w, Zrange& r);
// The SPH-particle (kind 70) and discrete-element (72) condition nodes while
// their mesh flag and class switch are both on, of shown materials in
// shown parts: inside, below far.
void zrcondnodes(bool sph, bool dem, const Projpts& p, const Scrwin& w, Zrange& r);
// The spot-weld node pairs (29-word weld records: word 8 the pairs, word 9
// the 13-word entries before the first; a pair's nodes in entry words 1 and
// 3) and the two-ended welds (14-word records: kinds in words 1 and 4,
// values in 2 and 5; kind 2 an 8-word connection record whose word 1 is the
// node): both ends inside, below far.
struct Spotwelds {
  const std::int64_t* welds = nullptr;
  hxint nwelds = 0;
  const std::int64_t* entries = nullptr;
  const std::int64_t* ends = nullptr;
  hxint nends = 0;
  const std::int64_t* connections = nullptr;
  hxint nconnections = 0;
};
void zrspotwelds(const Spotwelds& s, const Projpts& p, const Scrwin& w, Zrange& r);
// 2-word node pairs (0 or less skipped): both ends inside, below far.
void zrnodepairs(const std::int64_t* pairs, hxint n, const Projpts& p, const Scrwin& w, Zrange& r);

}  // namespace hx
