// The polygons of a named element set: see esetpolys.h.
#include "merge/pictures/esetpolys.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The place (0-3) where the turn starts: the smallest value, the first of
// its places in the order 1, 2, 3, 0.
int turnstart(const hxint c[4]) {
  // Starting at place 1 with a strict comparison makes the first of equal smallest values win in
  // that order: {3,3,4,5} gives 1, not 0, and {5,2,7,2} gives 1, not 3.
  int best = 1;
  for (int k : {2, 3, 0})
    if (c[k] < c[best]) best = k;
  return best;
}

// Member test of element e of kind k of set n.
bool member(hxint n, hxint k, hxint e) { return esetmiss(n, k, e, 1) == 0; }

// Brick faces of P words whose corners (every step-th word from 0) match
// in the same or the reverse cyclic order, both dropped; the others kept in
// their order.
template <std::size_t P>
void dropshared(std::vector<std::array<hxint, P>>& faces, std::size_t step) {
  // The key relies on faces already turned by quadrot or quadrot8, so the smallest corner is
  // first. Reversing such a face then merely swaps its second and fourth corners, and sorting
  // those two gives one key for both directions: (2,5,9,7) and (2,7,9,5) both become {2,5,9,7}.
  auto key = [&](const std::array<hxint, P>& f) {
    const hxint b = f[step], c = f[2 * step], d = f[3 * step];
    return std::array<hxint, 4>{f[0], std::min(b, d), c, std::max(b, d)};
  };
  std::vector<bool> gone(faces.size(), false);
  // Holds the index of the face still waiting for its partner under each key. A match erases the
  // entry, so a third equal face waits afresh: three copies leave one face, four leave none.
  std::map<std::array<hxint, 4>, std::size_t> open;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto k = key(faces[i]);
    if (auto it = open.find(k); it != open.end()) {
      gone[it->second] = gone[i] = true;
      open.erase(it);
    } else {
      open.emplace(k, i);
    }
  }
  // Compacts in place. The write position kept is at most i, so no face is overwritten before it
  // has been read.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (!gone[i]) faces[kept++] = faces[i];
  faces.resize(kept);
}

// Appends the words as they are, so the caller must keep one polygon length through the whole
// output; esetpolygons later divides by that length.
template <std::size_t P>
void put(std::vector<hxint>& out, const std::array<hxint, P>& p) {
  out.insert(out.end(), p.begin(), p.end());
}

// First-order members: 4-word polygons.
void firstorder(hxint set, const hxint counts[esetkinds], std::vector<hxint>& out) {
  // The sets know elements by their running number among the records in use, not by record number.
  // The skip must therefore stay before ++e: if record 2 of 3 is skipped, record 3 is tested as
  // element 2.
  if (counts[0] > 0) {
    hxint rec[17] = {}, e = 0;
    scrfc4rew();
    for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
      scrfc4get(rec);
      if (rec[Fc4w::mat] <= 0) continue;
      if (member(set, 1, ++e)) put<4>(out, {rec[0], rec[1], rec[2], rec[3]});
    }
  }
  if (counts[1] > 0) {
    // Places are counted from 1 within the record, hence the -1 below. For two stacked bricks
    // sharing nodes 11 to 14, the lower one's top gives (11,12,13,14) and the upper one's bottom
    // (11,14,13,12), which dropshared sees as the same face.
    static constexpr int places[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                         {3, 4, 8, 7}, {1, 5, 8, 4}, {2, 3, 7, 6}};
    std::vector<std::array<hxint, 4>> faces;
    hxint rec[10] = {}, e = 0;
    scrbr8rew();
    for (hxint r = 1; r <= scrstate.br8.count; ++r) {
      scrbr8getraw(rec);
      // A record with a non-positive word among its first eight is passed over without taking an
      // element number, just like one with no positive mat.
      if (rec[Br8w::mat] <= 0 || std::any_of(rec, rec + 8, [](hxint v) { return v <= 0; })) continue;
      if (!member(set, 2, ++e)) continue;
      for (const auto& f : places)
        faces.push_back(quadrot({rec[f[0] - 1], rec[f[1] - 1], rec[f[2] - 1], rec[f[3] - 1]}));
    }
    // Runs after the faces of all member bricks are collected. Bricks outside the set contributed
    // none, so a face between a member and a non-member has no partner and stays as part of the
    // set's surface.
    dropshared(faces, 1);
    for (const auto& f : faces) put(out, f);
  }
  if (counts[4] > 0) {
    hxint rec[27] = {}, grp[3] = {}, e = 0;
    scrbm2rew();
    for (hxint r = 1; r <= scrstate.bm2.count; ++r) {
      scrbm2get(rec, grp);
      if (rec[Bm2w::mat] <= 0 || rec[0] <= 0) continue;
      if (member(set, 5, ++e)) put<4>(out, {rec[0], rec[1], rec[1], rec[0]});
    }
  }
}

// Second-order members: 8-word polygons, or with centre nodes 12-word ones
// (the 8 nodes, the centre node and three zeros).
void secondorder(hxint set, const hxint counts[esetkinds], bool centres, std::vector<hxint>& out) {
  // Every second-order polygon goes through here, which keeps the length uniform: 8 words, or 12
  // when centres is set, as esetpolygons assumes when it counts them.
  auto poly = [&](const std::array<hxint, 8>& p, hxint centre) {
    put(out, p);
    if (centres) put<4>(out, {centre, 0, 0, 0});
  };
  if (counts[2] > 0) {
    hxint rec[26] = {}, e = 0;
    scrfc8rew();
    for (hxint r = 1; r <= scrstate.fc8.count; ++r) {
      scrfc8get(rec);
      // Records whose kind word is not 0 are skipped before ++e and so take no element number.
      if (rec[Fc8w::kind] != 0 || rec[Fc8w::mat] <= 0) continue;
      // The record holds the corners, then the mid-side nodes, then the
      // centre node.
      if (member(set, 3, ++e))
        poly({rec[0], rec[4], rec[1], rec[5], rec[2], rec[6], rec[3], rec[7]}, rec[8]);
    }
  }
  if (counts[3] > 0) {
    // Each row alternates corner and mid-side node, so the corners fall on words 0, 2, 4 and 6.
    // Both quadrot8 and the step of 2 given to dropshared depend on that.
    static constexpr int places[6][8] = {
        {1, 12, 4, 11, 3, 10, 2, 9},  {5, 13, 6, 14, 7, 15, 8, 16}, {1, 9, 2, 18, 6, 13, 5, 17},
        {3, 11, 4, 20, 8, 15, 7, 19}, {1, 17, 5, 16, 8, 20, 4, 12}, {2, 10, 3, 19, 7, 14, 6, 18}};
    // The record words of the faces' centre nodes: the bottom, the top, the
    // s-low, s-high, r-low and r-high faces.
    static constexpr int centreword[6] = {27, 28, 25, 26, 23, 24};
    // Faces are held with 12 words even when no centres are wanted, so that the centre node in
    // word 8 stays with its face while shared ones are dropped. The turn by quadrot8 touches just
    // the first eight words.
    std::vector<std::array<hxint, 12>> faces;
    hxint rec[29] = {}, e = 0;
    scrbr20rew();
    for (hxint r = 1; r <= scrstate.br20.count; ++r) {
      scrbr20get(rec);
      if (rec[Br20w::mat] <= 0) continue;
      if (!member(set, 4, ++e)) continue;
      for (int f = 0; f < 6; ++f) {
        std::array<hxint, 8> q{};
        for (int a = 0; a < 8; ++a) q[static_cast<std::size_t>(a)] = rec[places[f][a] - 1];
        q = quadrot8(q);
        std::array<hxint, 12> g{};
        std::copy(q.begin(), q.end(), g.begin());
        g[8] = rec[centreword[f] - 1];
        faces.push_back(g);
      }
    }
    // With a step of 2 two faces match on their four corners alone; the mid-side and centre nodes
    // are not compared.
    dropshared(faces, 2);
    for (const auto& f : faces) {
      std::array<hxint, 8> q{};
      std::copy(f.begin(), f.begin() + 8, q.begin());
      poly(q, f[8]);
    }
  }
  if (counts[5] > 0) {
    // As in the other blocks, a skipped record takes no number. The beam's middle node rec[1]
    // doubles as the centre, which poly drops when centres are not wanted.
    hxint rec[28] = {}, grp[3] = {}, e = 0;
    scrbm3rew();
    for (hxint r = 1; r <= scrstate.bm3.count; ++r) {
      scrbm3get(rec, grp);
      if (rec[Bm3w::mat] <= 0 || rec[0] <= 0) continue;
      if (member(set, 6, ++e)) poly({rec[0], rec[1], rec[2], rec[2], rec[2], rec[1], rec[0], rec[0]}, rec[1]);
    }
  }
}

}  // namespace

// The turn copies from c because q is overwritten on the way. For (7,9,3,5) the start is place 2,
// which gives (3,5,7,9).
std::array<hxint, 4> quadrot(std::array<hxint, 4> q) {
  const hxint c[4] = {q[0], q[1], q[2], q[3]};
  const int s = turnstart(c);
  for (int a = 0; a < 4; ++a) q[static_cast<std::size_t>(a)] = c[(s + a) % 4];
  return q;
}

// The start is sought among the four corners and doubled to get a word of the face: corner 3 is
// word 6, so the words are taken in the order 6, 7, 0, 1 up to 5.
std::array<hxint, 8> quadrot8(std::array<hxint, 8> f) {
  const hxint c[4] = {f[0], f[2], f[4], f[6]};
  const int s = turnstart(c);
  const std::array<hxint, 8> g = f;
  for (int a = 0; a < 8; ++a) f[static_cast<std::size_t>(a)] = g[static_cast<std::size_t>((2 * s + a) % 8)];
  return f;
}

// The result of esetfind is not looked at: set starts as 0 and goes on with whatever the lookup
// leaves in it.
hxint esetpolygons(const char* name8) {
  hxint set = 0;
  esetfind(std::string_view(name8, 8), set);
  hxint counts[esetkinds] = {};
  esetcount(set, counts);
  std::vector<hxint> out;
  // Centre nodes count only in a second-order mesh, so kind 3 together with order 1 still gives
  // 4-word polygons.
  const bool second = elemorder.order != 1, centres = second && elemorder.kind == 3;
  if (second) secondorder(set, counts, centres, out);
  else firstorder(set, counts, out);
  const hxint per = centres ? 12 : second ? 8 : 4;
  const auto words = static_cast<hxint>(out.size());
  // The room is ensured before the array's address is taken, so the copy goes to the array as it
  // stands after any growth.
  waensure(wa::specpoly, words);
  if (words > 0) std::copy(out.begin(), out.end(), wordptr(wabase(wa::specpoly)));
  // The division is exact, because each polygon put exactly per words: 36 words with centres are 3
  // polygons. At most one of the three counts passed on is non-zero; the zeros clear what an
  // earlier picture left in the other two.
  const hxint n = words / per;
  setfacelists(second ? 0 : n, second && !centres ? n : 0, centres ? n : 0);
  return n;
}

}  // namespace hx
