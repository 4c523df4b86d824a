// The faces of the condition display: see condfaces.h.
#include "merge/pictures/condfaces.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "merge/conditions/constraints.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// The faces of a brick as the display draws them.
constexpr int faces[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {2, 3, 7, 6}, {1, 5, 8, 4}, {1, 2, 6, 5}, {3, 4, 8, 7}};

using Face = std::array<hxint, 5>;  // key, 4 nodes

// Writes the faces behind the first `at` faces already in brickhilite. Words count from 1, so face
// f starts at word 5 * (at + f) + 1: with at = 2 the first new face fills words 11 to 15.
void store(hxint at, const std::vector<Face>& list) {
  waensuremin(wa::brickhilite, 5 * (at + static_cast<hxint>(list.size())));
  for (std::size_t f = 0; f < list.size(); ++f)
    for (int w = 0; w < 5; ++w) wasetint(wa::brickhilite, 5 * (at + static_cast<hxint>(f)) + 1 + w, list[f][static_cast<std::size_t>(w)]);
}

// Walks the brick records once beside the sorted list of wanted numbers, so the list must be
// ascending and free of duplicates before the loop.
std::vector<Face> brickfaces(std::vector<hxint> bricks) {
  std::sort(bricks.begin(), bricks.end());
  bricks.erase(std::unique(bricks.begin(), bricks.end()), bricks.end());
  std::vector<Face> out;
  std::map<std::array<hxint, 4>, std::size_t> seen;
  std::size_t next = 0;
  hxint counted = 0, rec[10];
  for (hxint r = 1; r <= scrstate.br8.count && next < bricks.size(); ++r) {
    scrbr8getn(r, rec);
    // Only records that pass this test and have eight positive nodes advance `counted`. The wanted
    // numbers are positions among those records, not record numbers.
    bool real = rec[Br8w::mat] >= 1 && matint(rec[Br8w::mat], Matint::elclass) == 0;
    for (int n = 0; n < 8 && real; ++n) real = rec[n] > 0;
    if (!real) continue;
    ++counted;
    while (next < bricks.size() && bricks[next] < counted) ++next;
    if (next >= bricks.size() || bricks[next] != counted) continue;
    for (const auto& fc : faces) {
      hxint q[4];
      for (int k = 0; k < 4; ++k) q[k] = rec[fc[k] - 1];
      // Rotating to the smallest node keeps the winding and gives each face one spelling. Nodes 7
      // 3 9 5 become 3 9 5 7; a neighbour sees the face wound the other way, as 3 7 5 9, which the
      // lookup below finds by swapping the second and fourth nodes.
      const int s = static_cast<int>(std::min_element(q, q + 4) - q);
      Face f{counted, q[s], q[(s + 1) % 4], q[(s + 2) % 4], q[(s + 3) % 4]};
      // The same face seen from a listed neighbour cancels both.
      if (auto it = seen.find({f[1], f[4], f[3], f[2]}); it != seen.end() && out[it->second][0] != 0) {
        // Key 0 marks the face as cancelled. It stays in place until the end, because `seen` holds
        // indices into `out` that an erase here would shift.
        out[it->second][0] = 0;
        continue;
      }
      // The index is taken before the push, while size() is still the position the face will get.
      seen[{f[1], f[2], f[3], f[4]}] = out.size();
      out.push_back(f);
    }
    ++next;
  }
  std::erase_if(out, [](const Face& f) { return f[0] == 0; });
  return out;
}

// The element numbers (word 1) of the nodal-condition records of a kind
// (and load curve, unless 0), positive ones only.
std::vector<hxint> condelements(hxint kind, hxint lc) {
  // Numbers come back in record order with repeats kept.
  std::vector<hxint> out;
  hxint rec[10];
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    scrncgetn(r, rec);
    if (rec[Ncw::kind] != kind || (lc != 0 && rec[1] != lc) || rec[Ncw::node] <= 0) continue;
    // A heat generation on a shell carries minus its number in word 9.
    if (kind == nckind::heatgen && rec[8] < 0) continue;
    out.push_back(rec[Ncw::node]);
  }
  return out;
}

}  // namespace

hxint elemfaces(std::vector<hxint> bricks) {
  const std::vector<Face> f = brickfaces(std::move(bricks));
  store(0, f);
  return static_cast<hxint>(f.size());
}

hxint vhgfaces(hxint lc) { return elemfaces(condelements(nckind::heatgen, lc)); }

hxint mdepfaces() { return mesh.nmdep > 0 ? elemfaces(condelements(nckind::momentum, 0)) : 0; }

// The brick and shell counts are numbers of condition records, while `beams` ends as the beam
// faces found and `total` as all faces stored. One brick, two shells and one beam, all found, give
// 6 + 2 + 1 = 9.
Epbcounts epbfaces() {
  Epbcounts c;
  const std::vector<hxint> bricks = condelements(nckind::solidhist, 0), shells = condelements(nckind::shellhist, 0),
                           beams = condelements(nckind::beamhist, 0);
  c.bricks = static_cast<hxint>(bricks.size());
  c.shells = static_cast<hxint>(shells.size());
  c.beams = static_cast<hxint>(beams.size());
  // With nothing to show, brickhilite is left untouched.
  if (c.shells + 6 * c.bricks + c.beams < 1) return c;
  std::vector<Face> all = brickfaces(bricks);
  // The n-th shell and the n-th beam of their files, in the records' order.
  const auto nth = [](const std::vector<hxint>& want, hxint records, auto get, auto live, std::vector<Face>& out,
                      bool beam) {
    // The sorted copy serves the single pass over the records; `want` keeps the order for the
    // output.
    std::vector<hxint> sorted = want;
    std::sort(sorted.begin(), sorted.end());
    std::map<hxint, Face> found;
    hxint counted = 0;
    std::size_t next = 0;
    for (hxint r = 1; r <= records && next < sorted.size(); ++r) {
      hxint rec[30];
      get(r, rec);
      if (!live(rec)) continue;
      ++counted;
      while (next < sorted.size() && sorted[next] < counted) ++next;
      if (next < sorted.size() && sorted[next] == counted)
        found[counted] = beam ? Face{counted, rec[0], rec[1], rec[1], rec[0]} : Face{counted, rec[0], rec[1], rec[2], rec[3]};
    }
    // A number listed twice gives two faces, and one with no live record gives none.
    for (const hxint n : want)
      if (auto it = found.find(n); it != found.end()) out.push_back(it->second);
  };
  nth(shells, scrstate.fc4.count, [](hxint r, hxint* rec) { scrfc4getn(r, rec); },
      [](const hxint* rec) { return rec[Fc4w::mat] > 0; }, all, false);
  const std::size_t before = all.size();
  nth(beams, scrstate.bm2.count, [](hxint r, hxint* rec) { scrbm2getn(r, rec); },
      [](const hxint* rec) { return rec[Bm2w::mat] > 0; }, all, true);
  c.beams = static_cast<hxint>(all.size() - before);
  c.total = static_cast<hxint>(all.size());
  store(0, all);
  return c;
}

void hexfaces(std::int64_t* recs, hxint& n) {
  // From the last record: the records still to be read lie below the faces
  // being written.
  for (hxint k = n; k >= 1; --k) {
    // The copy is needed because for k = 1 the record and its faces both start at word 0, so the
    // first face would overwrite corners still to be read.
    std::int64_t b[8];
    std::copy(recs + 8 * (k - 1), recs + 8 * k, b);
    std::int64_t* out = recs + 24 * (k - 1);
    for (const auto& fc : faces)
      for (int c = 0; c < 4; ++c) *out++ = b[fc[c] - 1];
  }
  n *= 6;
}

hxint mpcecount() {
  hxint count = 0;
  mpceterms([&](hxint, hxint) { ++count; });
  return count;
}

// Each term gives two words, the dependent node first. A row that mergedrow refuses is written as
// 0, so the pairs stay aligned.
hxint mpcepairs() {
  std::vector<hxint> pairs;
  pairs.reserve(static_cast<std::size_t>(2 * mpcecount()));
  const auto merged = [](hxint row) {
    hxint m = 0;
    double xyz[3];
    return mergedrow(row, m, xyz) ? m : 0;
  };
  mpceterms([&](hxint dep, hxint row) {
    pairs.push_back(merged(dep));
    pairs.push_back(merged(row));
  });
  setfacelists(0, 0, 0);
  waensure(wa::specpoly, static_cast<hxint>(pairs.size()));
  for (std::size_t k = 0; k < pairs.size(); ++k) wasetint(wa::specpoly, static_cast<hxint>(k) + 1, pairs[k]);
  return static_cast<hxint>(pairs.size() / 2);
}

}  // namespace hx
