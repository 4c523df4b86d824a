// Splitting bricks into wedges: see wedgesplit.h.
//
// The walk stops at any brick already on its list, so a column that runs
// into a ring ends; a brick is read and rewritten by its record number,
// found from its place among the real bricks, so records that are no real
// bricks never shift the cut to another brick. Both wedges get face flags
// of their own faces, and the parts' runs of flagged faces follow.
#include "merge/mesh/wedgesplit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/sets/esetmat.h"

namespace hx {

namespace {

// Local node positions (i, j, k) in 1..2 of nodes 1-8.
constexpr int local[8][3] = {{1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {1, 2, 1}, {1, 1, 2}, {2, 1, 2}, {2, 2, 2}, {1, 2, 2}};

int nodeat(const int p[3]) {
  for (int n = 0; n < 8; ++n)
    if (local[n][0] == p[0] && local[n][1] == p[1] && local[n][2] == p[2]) return n + 1;
  return 0;
}

struct Brick {
  hxint record = 0;
  hxint num[8] = {};  // the merged numbers of its nodes
};

// The face flags of a wedge cut from brick rec: a face keeps the flag of
// the brick's face that holds all its corners (the whole face, or the half
// of one); the cut, and a face of fewer than three corners, take none.
hxint wedgeflags(const hxint rec[10], const hxint wedge[10]) {
  hxint flags = 0;
  for (int f = 0; f < 6; ++f) {
    std::array<hxint, 4> c;
    for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)] = wedge[brickfacecorners[f][k] - 1];
    std::array<hxint, 4> u = c;
    std::sort(u.begin(), u.end());
    if (std::unique(u.begin(), u.end()) - u.begin() < 3) continue;
    for (int g = 0; g < 6; ++g) {
      const auto on = [&](hxint n) {
        for (int k = 0; k < 4; ++k)
          if (rec[brickfacecorners[g][k] - 1] == n) return true;
        return false;
      };
      if (!std::all_of(c.begin(), c.end(), on)) continue;
      if (brickfaceflag(rec[Br8w::flags], g + 1) != 0) flags |= hxint{1} << f;
      break;
    }
  }
  return flags;
}

// The part whose bricks' records hold record r (0: none).
hxint partofbrick(hxint r, hxint parts) {
  for (hxint p = 1; p <= parts; ++p)
    if (r >= partint(p, Partint::firstbrick8) && r <= partint(p, Partint::lastbrick8)) return p;
  return 0;
}

}  // namespace

int splitcode(int d, int e) {
  static constexpr int pairs[6][2][2] = {{{1, 3}, {5, 7}}, {{2, 4}, {6, 8}}, {{1, 6}, {4, 7}},
                                         {{2, 5}, {3, 8}}, {{1, 8}, {2, 7}}, {{4, 5}, {3, 6}}};
  for (int c = 0; c < 6; ++c)
    for (const auto& p : pairs[c])
      if ((p[0] == d && p[1] == e) || (p[0] == e && p[1] == d)) return c + 1;
  return 0;
}

void spelcmd() {
  char w[8];
  if (readword(" element type:", w) != Status::ok) return;
  if (!wordis(w, "b")) return inputerrtext(" error - illegal option");
  if (readword(" element shape:", w) != Status::ok) return;
  if (!wordis(w, "w")) return inputerrtext(" error - illegal option");
  hxint b = 0, p = 0, q = 0;
  if (!readintval(" brick element number:", b) || !readintval(" first diagonal node number:", p) ||
      !readintval(" second diagonal node number:", q))
    return;
  // The real bricks with their merged numbers, and for every merged number
  // the bricks that use it, in brick order.
  const hxint N = mesh.nnode;
  const auto merged = [&](hxint row) {
    return row >= 1 && row <= N ? waint(wa::work7, nodecolpos(N, Nodecol::merged, row)) : 0;
  };
  std::vector<Brick> bricks;
  std::unordered_map<hxint, std::vector<hxint>> users;
  hxint rec[10];
  for (hxint r = 1; r <= scrstate.br8.count; ++r) {
    scrbr8getn(r, rec);
    if (rec[Br8w::mat] <= 0) continue;
    Brick k;
    k.record = r;
    for (int n = 0; n < 8; ++n) k.num[n] = merged(rec[n]);
    bricks.push_back(k);
    const hxint ord = static_cast<hxint>(bricks.size());
    for (int n = 0; n < 8; ++n) {
      std::vector<hxint>& u = users[k.num[n]];
      if (u.empty() || u.back() != ord) u.push_back(ord);
    }
  }
  if (b < 1 || b > static_cast<hxint>(bricks.size())) return inputerrtext(" error - illegal brick element number");
  const auto localof = [&](hxint ord, hxint number) {
    for (int n = 0; n < 8; ++n)
      if (bricks[static_cast<std::size_t>(ord - 1)].num[n] == number) return n + 1;
    return 0;
  };
  int d = static_cast<int>(localof(b, p)), e = static_cast<int>(localof(b, q));
  int code = d != 0 && e != 0 ? splitcode(d, e) : 0;
  if (code == 0) return inputerrtext(" error - nodes are not the ends of a face diagonal of the brick");
  // The walk: (brick, code) pairs.
  std::vector<std::pair<hxint, int>> cut = {{b, code}};
  std::vector<char> taken(bricks.size() + 1, 0);
  taken[static_cast<std::size_t>(b)] = 1;
  for (hxint cur = b;;) {
    int dp[3], ep[3];
    for (int a = 0; a < 3; ++a) {
      dp[a] = local[d - 1][a];
      ep[a] = local[e - 1][a];
      if (dp[a] == ep[a]) dp[a] = ep[a] = 3 - dp[a];
    }
    const hxint g = bricks[static_cast<std::size_t>(cur - 1)].num[nodeat(dp) - 1];
    const hxint h = bricks[static_cast<std::size_t>(cur - 1)].num[nodeat(ep) - 1];
    hxint next = 0;
    for (const hxint cand : users[g]) {
      if (taken[static_cast<std::size_t>(cand)]) continue;
      const Brick& k = bricks[static_cast<std::size_t>(cand - 1)];
      bool distinct = true;
      for (int x = 0; x < 8 && distinct; ++x)
        for (int y = x + 1; y < 8 && distinct; ++y) distinct = k.num[x] != k.num[y];
      if (!distinct || localof(cand, h) == 0) continue;
      next = cand;
      break;
    }
    if (next == 0) break;
    d = static_cast<int>(localof(next, g));
    e = static_cast<int>(localof(next, h));
    code = splitcode(d, e);
    if (code == 0) break;
    cut.emplace_back(next, code);
    taken[static_cast<std::size_t>(next)] = 1;
    cur = next;
  }
  // The change of each part's flagged faces: the new wedges belong to the
  // last part.
  const hxint parts = parmget(parm::nparts);
  std::vector<hxint> change(static_cast<std::size_t>(std::max<hxint>(parts, 0)) + 1, 0);
  for (const auto& [ord, c] : cut) {
    const hxint r = bricks[static_cast<std::size_t>(ord - 1)].record;
    scrbr8getn(r, rec);
    hxint first[10], second[10];
    for (int s = 0; s < 8; ++s) {
      first[s] = rec[wedgefirst[c - 1][s] - 1];
      second[s] = rec[wedgesecond[c - 1][s] - 1];
    }
    first[Br8w::mat] = second[Br8w::mat] = rec[Br8w::mat];
    // The marks above the face flags stay with the record; the new brick
    // has its face flags alone.
    first[Br8w::flags] = (rec[Br8w::flags] & ~hxint{63}) | wedgeflags(rec, first);
    second[Br8w::flags] = wedgeflags(rec, second);
    scrbr8upd(r, first);
    scrbr8put(second);
    meshadd(&Meshcounts::nbrick8);
    meshadd(&Meshcounts::nbrick8b);
    if (parts >= 1) {
      const hxint p = partofbrick(r, parts);
      if (p >= 1) change[static_cast<std::size_t>(p)] += brickfacecount(first[Br8w::flags]) - brickfacecount(rec[Br8w::flags]);
      change[static_cast<std::size_t>(parts)] += brickfacecount(second[Br8w::flags]);
    }
  }
  if (parts >= 1) {
    facerunsmove(Partint::firstlinface, Partint::lastlinface, &Meshcounts::nlinface, change);
    partlastnums(parts);
  }
  mrgregather();
}

}  // namespace hx
