// The grid gluings of "co grtol": see gridglue.h.
#include "merge/mesh/gridglue.h"

#include <cstdio>
#include <limits>
#include <string>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/comments.h"
#include "input/message.h"
#include "merge/mesh/tolerance.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Turns the block parts into index grids, has the registered search find where their faces are
// glued, then stores and prints the result. gridparts builds the list that both gridgluings and
// gluelist take; part p stands at place p - 1, and the part numbers in the gluings refer to that
// order, so the same list must go to both. Until setblockgluehook has set this pointer,
// gridgluings returns no gluings and leaves cfxglue as it was.
Blockgluehook gluehook = nullptr;

// The comment lines the part build saves for each block: its first and
// last i, j and k.
constexpr hxint gridline = 1;

}  // namespace

bool gridbox(hxint p, hxint box[6]) {
  char text[78];
  hxint st = 0;
  commentget(gridline, p, text, 78, st);
  long long e[6] = {};
  // The 78 characters fill the buffer with no room for a closing null; the string supplies the one
  // sscanf needs.
  const std::string s(text, 78);
  if (st != 0 || std::sscanf(s.c_str(), "%lld %lld %lld %lld %lld %lld", &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]) != 6)
    return false;
  for (int k = 0; k < 6; ++k) box[k] = e[k];
  // The box is already written here even when the answer is false: 1 5 3 2 1 4 fails because j
  // runs from 3 to 2.
  return box[0] <= box[1] && box[2] <= box[3] && box[4] <= box[5];
}

void setblockgluehook(Blockgluehook h) { gluehook = h; }
void blockgluehookmissing(Hooknames& m) { hookneed(m, "blockgluehook", gluehook); }

std::vector<Gluepart> gridparts() {
  const hxint np = parmget(parm::nparts), n = mesh.nnode;
  std::vector<Gluepart> parts(static_cast<std::size_t>(std::max<hxint>(np, 0)));
  const bool table = n >= 1 && walen(wa::work7) >= nodecols * n;
  for (hxint p = 1; p <= np; ++p) {
    Gluepart& g = parts[static_cast<std::size_t>(p - 1)];
    for (int a = 0; a < 3; ++a) {
      // Adding the axis number relies on the x, y and z entries of Partreal following one another.
      // The box is set before the grid is checked, so a part without nodes has it too.
      g.lo[a] = partreal(p, static_cast<Partreal>(static_cast<hxint>(Partreal::minx) + a));
      g.hi[a] = partreal(p, static_cast<Partreal>(static_cast<hxint>(Partreal::maxx) + a));
    }
    hxint e[6];
    if (!gridbox(p, e)) continue;
    const hxint ni = e[1] - e[0] + 1, nj = e[3] - e[2] + 1, nk = e[5] - e[4] + 1;
    const hxint first = partint(p, Partint::firstnode), last = partint(p, Partint::lastnode);
    // The node count must match exactly: 3 x 4 x 2 needs 24 nodes, such as rows 101 to 124. This
    // also keeps the rows read below inside the node table.
    if (!table || ni < 1 || nj < 1 || nk < 1 || first < 1 || last > n || last - first + 1 != ni * nj * nk) continue;
    g.ni = ni;
    g.nj = nj;
    g.nk = nk;
    g.merged.resize(static_cast<std::size_t>(ni * nj * nk));
    for (hxint r = first; r <= last; ++r)
      g.merged[static_cast<std::size_t>(r - first)] = waint(wa::work7, nodecolpos(n, Nodecol::merged, r));
  }
  return parts;
}

std::vector<Gluepair> gridgluings(const std::vector<Gluepart>& parts) {
  std::vector<Gluepair> pairs;
  if (gluehook == nullptr) return pairs;
  const hxint nnodes = std::max(parmget(parm::lastnode), hxint{0});
  // The table grows as it fills: one search finds every gluing.
  gluehook(parts, nnodes, tolstate.val, std::numeric_limits<hxint>::max(), pairs);
  const auto words = static_cast<hxint>(gluewords * pairs.size());
  waensure(wa::cfxglue, words);
  // The work array counts from 1, so the second gluing begins at word 18.
  for (std::size_t k = 0; k < pairs.size(); ++k)
    for (hxint w = 0; w < gluewords; ++w)
      wasetint(wa::cfxglue, gluewords * static_cast<hxint>(k) + w + 1, pairs[k][static_cast<std::size_t>(w)]);
  return pairs;
}

namespace {

// The face (1-6: first i, last i, first j, last j, first k, last k) of a
// side's box within its part, 0 when none is constant at an end.
hxint faceof(const hxint box[6], const Gluepart& g) {
  const hxint size[3] = {g.ni, g.nj, g.nk};
  for (int a = 0; a < 3; ++a) {
    if (box[a] != box[3 + a]) continue;
    if (box[a] == 1) return 2 * a + 1;
    if (box[a] == size[a]) return 2 * a + 2;
  }
  return 0;
}

}  // namespace

void gluelist(const std::vector<Gluepair>& pairs, const std::vector<Gluepart>& parts) {
  const auto grids = static_cast<hxint>(parts.size());
  auto part = [&](hxint p) {
    static const Gluepart none;
    return p >= 1 && p <= static_cast<hxint>(parts.size()) ? parts[static_cast<std::size_t>(p - 1)] : none;
  };
  static constexpr const char* axes[6] = {"+i", "+j", "+k", "-i", "-j", "-k"};
  for (hxint g = 1; g <= grids; ++g) {
    bool head = false;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const Gluepair& q = pairs[k];
      // A gluing between two grids is listed under both with the same number, one within a single
      // grid once. A grid without gluings gets no heading.
      if (q[6] != g && q[13] != g) continue;
      if (!head) putmsgtext(" GRID " + fmti(g, 5));
      head = true;
      putmsgtext(fmti(static_cast<hxint>(k) + 1, 6) + "   grid " + fmti(q[6], 5) + " face " +
                 fmti(faceof(&q[0], part(q[6])), 1) + "   grid " + fmti(q[13], 5) + " face " +
                 fmti(faceof(&q[7], part(q[13])), 1));
      std::string map = "mapping";
      static constexpr const char* names[3] = {"i", "j", "k"};
      for (int a = 0; a < 3; ++a) {
        // Words 2, 4, 3 print as i -> +j, j -> -i, k -> +k.
        const hxint c = q[static_cast<std::size_t>(14 + a)];
        map += std::string(a == 0 ? " " : ", ") + names[a] + " -> " + (c >= 1 && c <= 6 ? axes[c - 1] : "?");
      }
      putmsgtext(map);
    }
  }
}

}  // namespace hx
