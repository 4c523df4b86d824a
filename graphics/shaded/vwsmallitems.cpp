// The located element, free edges and merged nodes of the shaded pictures:
// see vwsmallitems.h.
#include "graphics/shaded/vwsmallitems.h"

#include <cmath>
#include <functional>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hllabels.h"
#include "graphics/hiddenline/hllocated.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwfacesets.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwparticles.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwregions.h"
#include "graphics/shaded/vwthick.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/pointitems.h"

namespace hx {

namespace {

// The quadrilaterals of each kind (points from 1) and, for the quadratic
// kinds, the centres: each 0.5 x the sum of its mid-side points - 0.25 x
// the sum of its corners.
constexpr int quads1[1][4] = {{1, 2, 3, 4}};
// The corners of every face run the same way round as seen from outside the brick. Bricks are lit
// one-sided, so a face listed the other way round would be taken for a back face.
constexpr int quads2[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {3, 4, 8, 7}, {1, 2, 6, 5}, {2, 3, 7, 6}, {1, 5, 8, 4}};
// Point 9 is the computed centre, shared by the four quarters; each quarter also has one corner
// and two mid-sides.
constexpr int quads3[4][4] = {{1, 5, 9, 8}, {5, 2, 6, 9}, {9, 6, 3, 7}, {8, 9, 7, 4}};
// Four quarters for each of the six faces, in the order of centres4: the first four rows meet at
// point 21, the next four at 22, and so on to 26. They keep the outward order of quads2.
constexpr int quads4[24][4] = {
    {1, 12, 21, 9},  {12, 4, 11, 21},  {21, 11, 3, 10},  {9, 21, 10, 2},  {5, 13, 22, 16},  {13, 6, 14, 22},
    {22, 14, 7, 15}, {16, 22, 15, 8},  {3, 11, 23, 19},  {11, 4, 20, 23}, {23, 20, 8, 15},  {19, 23, 15, 7},
    {1, 9, 24, 17},  {9, 2, 18, 24},   {24, 18, 6, 13},  {17, 24, 13, 5}, {2, 10, 25, 18},  {10, 3, 19, 25},
    {25, 19, 7, 14}, {18, 25, 14, 6},  {1, 17, 26, 12},  {17, 5, 16, 26}, {26, 16, 8, 20},  {12, 26, 20, 4}};
// The weights are the 8-node shape functions at the middle of the face. For corners at 0, 2, 2, 0
// and mid-sides at 1, 2, 1, 0 the centre is 0.5 x 4 - 0.25 x 4 = 1.
struct Centre {
  int at, corners[4], mids[4];
};
constexpr Centre centres3[1] = {{9, {1, 2, 3, 4}, {5, 6, 7, 8}}};
constexpr Centre centres4[6] = {{21, {1, 2, 3, 4}, {9, 10, 11, 12}},  {22, {5, 6, 7, 8}, {13, 14, 15, 16}},
                                {23, {3, 4, 8, 7}, {11, 20, 15, 19}}, {24, {1, 2, 6, 5}, {9, 18, 13, 17}},
                                {25, {2, 3, 7, 6}, {10, 19, 14, 18}}, {26, {1, 5, 8, 4}, {17, 16, 20, 12}}};

}  // namespace

void vwlocelem(Vwraster& r, const double* points, hxint kind) {
  // The range test has to precede the lookup in given, which kind - 1 indexes.
  if (kind < 1 || kind > 4 || points == nullptr) return;
  static constexpr int given[4] = {4, 8, 8, 20};
  vwredfill(r);
  twosided(kind == 1 || kind == 3 ? -1 : 0);
  // Index 0 stays unused so that the tables' point numbers serve directly; 26, the last face
  // centre of the 20-node brick, is the highest.
  double i[27] = {}, j[27] = {}, z[27] = {};  // from 1
  const int n = given[kind - 1];
  // The input has the column first, so word 0 of a triple goes to j and word 1 to i: point 2 is
  // read from words 3, 4 and 5.
  for (int k = 1; k <= n; ++k) j[k] = points[3 * (k - 1)], i[k] = points[3 * (k - 1) + 1], z[k] = points[3 * (k - 1) + 2];
  auto centre = [&](const Centre& c) {
    i[c.at] = j[c.at] = z[c.at] = 0.0;
    for (int k = 0; k < 4; ++k) {
      const int a = c.corners[k], b = c.mids[k];
      i[c.at] += 0.5 * i[b] - 0.25 * i[a], j[c.at] += 0.5 * j[b] - 0.25 * j[a], z[c.at] += 0.5 * z[b] - 0.25 * z[a];
    }
  };
  if (kind == 3) centre(centres3[0]);
  if (kind == 4)
    for (const Centre& c : centres4) centre(c);
  // In front of the mesh faces at the same place.
  for (double& d : z) d += 1.0;
  const int(*quads)[4] = kind == 1 ? quads1 : kind == 2 ? quads2 : kind == 3 ? quads3 : quads4;
  const int nq = kind == 1 ? 1 : kind == 2 ? 6 : kind == 3 ? 4 : 24;
  for (int q = 0; q < nq; ++q) {
    const int* p = quads[q];
    const double a[4] = {i[p[0]], i[p[1]], i[p[2]], i[p[3]]}, b[4] = {j[p[0]], j[p[1]], j[p[2]], j[p[3]]},
                 c[4] = {z[p[0]], z[p[1]], z[p[2]], z[p[3]]};
    (void)vwquadlines(r, a, b, c, 0, 0xFU);
  }
}

void vwlocated(const Vwitemctx& x, hxint kind, hxint n) {
  if (x.r == nullptr || x.c == nullptr) return;
  // The hidden-line picture's element types of the kinds drawn here.
  hxint shaded = 0;
  switch (kind) {
    case 43: shaded = 1; break;
    case 41: shaded = 2; break;
    case 45: shaded = 3; break;
    case 52: shaded = 4; break;
    default: return;
  }
  std::vector<double> p;
  if (!hl::locatedpoints(*x.c, hl::loctype(kind), n, p)) return;
  const hxint count = static_cast<hxint>(p.size() / 3);
  std::vector<double> i(static_cast<std::size_t>(count)), j(i.size()), d(i.size());
  // The scaling works on separate arrays, so the triples are split for it and then packed again,
  // column first, as vwlocelem reads them.
  for (std::size_t k = 0; k < i.size(); ++k) j[k] = p[3 * k], i[k] = p[3 * k + 1], d[k] = p[3 * k + 2];
  picnormpts(i.data(), j.data(), d.data(), x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz, count);
  for (std::size_t k = 0; k < i.size(); ++k) p[3 * k] = j[k], p[3 * k + 1] = i[k], p[3 * k + 2] = d[k];
  vwlocelem(*x.r, p.data(), shaded);
}

void vwfreeedges(const Vwitemctx& x) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr) return;
  Vwraster& r = *x.r;
  vwlineindex(r, penimg(itemcolor(3)));
  forspecpairs([&](hxint a, hxint b) {
    // The pair holds node numbers while the point lookup takes rows, hence the conversion. An edge
    // is dropped whole when the lookup fails for its points.
    const std::int64_t rows[2] = {x.c->rowof(a), x.c->rowof(b)};
    double i[2], j[2], z[2];
    hxint q[2];
    if (x.pts->at(rows, 2, i, j, z, q)) vwpassseg(r, i[0], j[0], z[0], i[1], j[1], z[1]);
  });
}

void vwmergednodes(const Vwitemctx& x, hxint& a, hxint& b) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr) {
    // Even with nothing to draw on, the pair is put in order, because the caller may write it back
    // to the display list.
    mergedpair(a, b);
    return;
  }
  Vwraster& r = *x.r;
  vwlineindex(r, penimg(itemcolor(3)));
  formergednodes(a, b, *x.c, [&](hxint, hxint node) {
    double i = 0.0, j = 0.0, z = 0.0;
    hxint q = 0;
    if (!x.pts->at(node, i, j, z, q)) return;
    // Adding 1 before truncating and taking it off after keeps points just outside the raster out:
    // -0.3 gives 0 - 1 = -1 and is rejected, where truncating it directly toward zero would give
    // 0.
    const hxint d = vwtrunc(z), row = vwtrunc(i + 1.0) - 1, col = vwtrunc(j + 1.0) - 1;
    if (row < 0 || row >= r.nrow || col < 0 || col >= r.ncol) return;
    // Only where it is the nearest thing there.
    if ((d > r.izlim ? -1 : d) == r.depth[r.at(row, col)]) vwnodemark(r, row, col, x.tokenscale);
  });
}

bool vwfaceitempass(const Vwitemctx& x, hxint kind, const std::int64_t* w, hxint n) {
  // Words beyond n count as 0, so w is not read for an entry that has none.
  const std::int64_t w1 = n >= 1 ? w[0] : 0, w2 = n >= 2 ? w[1] : 0;
  switch (kind) {
    case 73: case 74: vwfaceset(x, w1, w2, kind == 74 ? 1 : 0); return true;
    case 38: case 91: case 92: case 93: vwcfdfaces(x, kind, w1); return true;
    case 61: vwvhgfaces(x, w2, 0); return true;
    case 65: vwshellthick(x, 0); return true;
    case 41: case 43: case 45: case 52: vwlocated(x, kind, w1); return true;
    case 64: vwfreeedges(x); return true;
    case 33: {
      hxint a = w1, b = w2;
      vwmergednodes(x, a, b);
      // The pair stays in order in the entry for the next picture.
      const std::vector<std::int64_t>& words = drawset.words;
      const std::less_equal<const std::int64_t*> le;
      // The new order is stored only if both words lie inside the display list itself, since w may
      // point to a copy elsewhere. std::less_equal gives a defined order even for pointers into
      // different arrays, which the built-in comparison does not.
      if (n >= 2 && !words.empty() && le(words.data(), w) && le(w + 2, words.data() + words.size())) {
        // w is read-only, so the write goes through the word's offset: an entry 7 words into the
        // list updates words 7 and 8.
        const hxint at = w - words.data();
        displistsetword(at, a);
        displistsetword(at + 1, b);
      }
      return true;
    }
    case 94: case 98: vwparticlelabels(x, kind); return true;
    case 97: vwmpce(x); return true;
    default: return false;
  }
}

// Answers for a kind without drawing it. The cases must match those of vwfaceitempass, so a kind
// added to one has to be added to the other.
bool vwfaceitembuilt(hxint kind) {
  switch (kind) {
    case 73: case 74: case 38: case 91: case 92: case 93: case 61: case 65: case 41: case 43: case 45: case 52:
    case 64: case 33: case 94: case 98: case 97: return true;
    default: return false;
  }
}

}  // namespace hx
