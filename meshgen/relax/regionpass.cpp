// Region services of the relaxation passes for the region check of the
// record store: see regionpass.h.
#include "meshgen/relax/regionpass.h"

#include <algorithm>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/faceseams.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Turns the reduced regions into full-index boxes, in list order, so that region r (from 0)
// becomes the face that the pair records number r + 1. A reduced index outside 1..nred gives 0,
// and a negative table entry counts by its absolute value.
std::vector<Box6> listfaces(const Regionlists& l, hxint count) {
  std::vector<Box6> f;
  auto full = [](int d, hxint r) {
    if (r < 1 || r > idxtab.nred[d]) return hxint{0};
    const hxint v = idxtab.red[d][r - 1];
    return v < 0 ? -v : v;
  };
  for (hxint r = 0; r < count && r < regionlistmax; ++r) {
    Box6 b;
    // Words 0-2 are the lower and 3-5 the upper i, j, k, so w % 3 picks the direction: word 4 is
    // converted with the j table.
    for (int w = 0; w < 6; ++w) b[w] = full(w % 3, l.r[w][r]);
    f.push_back(b);
  }
  return f;
}

// The inverse of putpairs: record p starts at word 14 * p + 1, so the second one (p = 1) fills
// words 15-28, with its faces in words 21 and 28.
std::vector<Seamitem> readpairs(hxint arr, hxint m) {
  std::vector<Seamitem> items;
  for (hxint p = 0; p < m; ++p) {
    const hxint at = 14 * p + 1;
    Seamitem t;
    for (int w = 0; w < 6; ++w) {
      t.box1[w] = waint(arr, at + w);
      t.box2[w] = waint(arr, at + 7 + w);
    }
    t.face1 = waint(arr, at + 6);
    t.face2 = waint(arr, at + 13);
    items.push_back(t);
  }
  return items;
}

}  // namespace

void regsplitdel(Regionlists& lists, hxint& count) {
  std::vector<Box6> faces;
  for (hxint r = 0; r < count && r < regionlistmax; ++r) {
    Box6 b;
    for (int w = 0; w < 6; ++w) b[w] = lists.r[w][r];
    faces.push_back(b);
  }
  facecutdeleted(faces);
  // Cutting can leave more rectangles than there were regions, while the lists hold regionlistmax
  // entries, so the count is bounded before the copy back.
  count = std::min(static_cast<hxint>(faces.size()), regionlistmax);
  for (hxint r = 0; r < count; ++r)
    for (int w = 0; w < 6; ++w) lists.r[w][r] = faces[static_cast<std::size_t>(r)][w];
}

namespace {

// The pair records of items, appended in the pair area after npairs.
void putpairs(const std::vector<Seamitem>& items, hxint pairarr, hxint& npairs) {
  if (items.empty()) return;
  // Room for the whole batch is made before the first write: with 2 pairs present and 3 items, 70
  // words.
  waensuremin(pairarr, 14 * (npairs + static_cast<hxint>(items.size())));
  for (const Seamitem& t : items) {
    const hxint at = 14 * npairs + 1;
    for (int w = 0; w < 6; ++w) {
      wasetint(pairarr, at + w, t.box1[w]);
      wasetint(pairarr, at + 7 + w, t.box2[w]);
    }
    wasetint(pairarr, at + 6, t.face1);
    wasetint(pairarr, at + 13, t.face2);
    ++npairs;
  }
}

}  // namespace

// Starts the pair list from zero, so it has to run before regtouchpairs, which appends to what is
// there.
void regbbpairs(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs) {
  npairs = 0;
  // The part's node arrays as they stand; without them no corner can be
  // compared and no interface gives a pair.
  hxint n[3];
  for (int d = 0; d < 3; ++d) {
    // The last reduced entry, taken without its sign, is the part's extent in that direction. An
    // empty table gives 0, which makes N 0 and ends the call with no pairs.
    const hxint last = idxtab.nred[d] >= 1 ? idxtab.red[d][idxtab.nred[d] - 1] : 0;
    n[d] = last < 0 ? -last : last;
  }
  const hxint N = n[0] * n[1] * n[2];
  if (N < 1) return;
  for (const auto a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum})
    if (walen(a) < N) return;
  std::vector<Seamitem> items;
  seamsfrombb(partgrid(n[0], n[1], n[2]), listfaces(lists, count), items);
  putpairs(items, pairarr, npairs);
}

void regtouchpairs(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs) {
  std::vector<Seamitem> items;
  seamsfromedges(listfaces(lists, count), items);
  putpairs(items, pairarr, npairs);
}

void regclasslists(Regionlists&, hxint, hxint, hxint, hxint) {}

void regkernellists(hxint, hxint NI, hxint NJ, hxint NK, Regionlists& lists, hxint count,
                    hxint pairarr, hxint npairs, hxint& nresults) {
  nresults = 0;
  if (count < 2 || NI < 1 || NJ < 1 || NK < 1) return;
  // Local copies: relaxregclass appends split halves and seams to these, while the caller's lists
  // and the stored pairs stay as they were. A face number in a result can therefore exceed count.
  std::vector<Box6> faces = listfaces(lists, count);
  std::vector<Seamitem> items = readpairs(pairarr, npairs);
  relaxregclass(faces, items);
  // The node words of the part when they are there; otherwise no node
  // counts as fixed.
  std::vector<std::int64_t> open;
  std::int64_t* words = nullptr;
  if (walen(wa::nodenum) >= NI * NJ * NK) {
    words = wordptr(wabase(wa::nodenum));
  } else {
    open.assign(static_cast<std::size_t>(NI * NJ * NK), -1);
    words = open.data();
  }
  // The coordinate pointers are null, so the kernels called with this grid may use only its node
  // words and extents.
  const Nodegrid g{{static_cast<double*>(nullptr), static_cast<double*>(nullptr),
                    static_cast<double*>(nullptr)},
                   words, NI, NJ, NK};
  std::vector<Jvrecord> recs;
  relaxkernel3d(g, faces, items, idxtab.nodestep, recs);
  seamnodes(g, faces, items, idxtab.nodestep, recs);
  if (recs.empty()) return;
  // Results start right behind the caller's npairs records, not behind the longer local item list.
  // With 3 pairs base is 42, and the first two results fill words 43-93 and 94-144.
  const hxint base = 14 * npairs;
  waensuremin(pairarr, base + 51 * static_cast<hxint>(recs.size()));
  for (const Jvrecord& r : recs) {
    const hxint at = base + 51 * nresults + 1;
    // Clears the ring words that a short ring leaves unwritten: with m = 8 the ring ends at word
    // 28 of the record, and words 29-34 stay 0.
    for (hxint w = 0; w < 51; ++w) wasetint(pairarr, at + w, 0);
    for (int x = 0; x < 3; ++x) wasetint(pairarr, at + x, r.node[x]);
    wasetint(pairarr, at + 3, r.m);
    for (hxint m = 0; m < r.m; ++m)
      for (int x = 0; x < 3; ++x) wasetint(pairarr, at + 4 + 3 * m + x, r.ring[m][x]);
    for (int o = 0; o < 4; ++o)
      for (int x = 0; x < 3; ++x) wasetint(pairarr, at + 34 + 3 * o + x, r.other[o][x]);
    wasetint(pairarr, at + 46, r.face);
    for (int o = 0; o < 4; ++o) wasetint(pairarr, at + 47 + o, r.oface[o]);
    ++nresults;
  }
}

void regresultpost(hxint, hxint, hxint&) {}


}  // namespace hx
