// The quadratic bricks of a read joined to the model: see quadcentres.h.
#include "readers/frame/quadcentres.h"

#include <array>
#include <map>

#include "core/scratchrec.h"
#include "input/message.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The faces of a brick record in the order of its centre words, each by
// its corners and the mid-sides of its edges in turn (positions from 1).
struct Facedef {
  int corner[4], mid[4];
};
constexpr Facedef faces[6] = {
    {{1, 4, 8, 5}, {12, 20, 16, 17}}, {{2, 3, 7, 6}, {10, 19, 14, 18}}, {{1, 2, 6, 5}, {9, 18, 13, 17}},
    {{3, 4, 8, 7}, {11, 20, 15, 19}}, {{1, 2, 3, 4}, {9, 10, 11, 12}},  {{5, 6, 7, 8}, {13, 14, 15, 16}},
};
constexpr int centre0 = 22;  // the record word (from 0) of the first centre

// A face by its distinct corners, in rising order (0 past the last).
using Facekey = std::array<hxint, 4>;
Facekey keyof(const hxint rec[29], const Facedef& f, int& distinct) {
  Facekey k{};
  distinct = 0;
  for (const int c : f.corner) {
    const hxint n = rec[c - 1];
    int at = 0;
    while (at < distinct && k[static_cast<std::size_t>(at)] < n) ++at;
    if (at < distinct && k[static_cast<std::size_t>(at)] == n) continue;
    for (int j = distinct; j > at; --j) k[static_cast<std::size_t>(j)] = k[static_cast<std::size_t>(j - 1)];
    k[static_cast<std::size_t>(at)] = n;
    ++distinct;
  }
  return k;
}

}  // namespace

bool rdquadkinds(hxint before, hxint n20, hxint n27) {
  (void)n20;
  const bool tri = elemorder.kind == 3;  // the decks write 27 nodes a brick
  if (n27 == 0 || before == 0 || tri) return true;
  putmsgtext(" error - 20- and 27-node bricks in one model (a deck writes all as the one or all as the other): the "
             "file is not read");
  inputerr(1);
  return false;
}

void rdtriquadratic() {
  setelemkind(3);
  setpendingkind(3);
}

bool rdneedcentres(hxint n20, hxint n27) { return n20 > 0 && (n27 > 0 || elemorder.kind == 3); }

void rdcentres(hxint first, hxint count, const Nodexyz& xyz, hxint next, std::vector<Nodeentry>& added) {
  std::map<Facekey, hxint> centres;
  hxint rec[29];
  // The centres the read's 27-node bricks hold, by their faces of three or
  // four corners.
  for (hxint r = first + 1; r <= first + count; ++r) {
    scrbr20getn(r, rec);
    if (rec[centre0] == 0) continue;
    for (int f = 0; f < 6; ++f) {
      int distinct = 0;
      const Facekey k = keyof(rec, faces[f], distinct);
      if (distinct >= 3) centres.emplace(k, rec[centre0 + f]);
    }
  }
  auto point = [&](hxint n, double w, double p[3]) {
    double q[3];
    xyz.at(n, q);
    for (int a = 0; a < 3; ++a) p[a] += w * q[a];
  };
  auto newnode = [&](const double p[3]) {
    added.push_back({p[0], p[1], p[2], 0});
    return next + static_cast<hxint>(added.size()) - 1;
  };
  for (hxint r = first + 1; r <= first + count; ++r) {
    scrbr20getn(r, rec);
    if (rec[centre0] != 0 || rec[0] == 0) continue;
    for (int f = 0; f < 6; ++f) {
      const Facedef& d = faces[f];
      int distinct = 0;
      const Facekey k = keyof(rec, d, distinct);
      hxint& c = rec[centre0 + f];
      if (distinct <= 2) {
        // An edge's middle is the mid-side node that is neither of its
        // corners; a point is the point.
        c = k[0];
        for (const int m : d.mid)
          if (rec[m - 1] != k[0] && rec[m - 1] != k[1]) c = rec[m - 1];
        continue;
      }
      if (const auto at = centres.find(k); at != centres.end()) {
        c = at->second;
        continue;
      }
      // The middle of the 8-node face: -1/4 of each corner, 1/2 of each mid-side.
      double p[3] = {};
      for (int q = 0; q < 4; ++q) {
        point(rec[d.corner[q] - 1], -0.25, p);
        point(rec[d.mid[q] - 1], 0.5, p);
      }
      c = newnode(p);
      centres.emplace(k, c);
    }
    // The middle of the 20-node brick: -1/4 of each corner, 1/4 of each mid-side.
    double p[3] = {};
    for (int q = 0; q < 20; ++q) point(rec[q], q < 8 ? -0.25 : 0.25, p);
    rec[centre0 + 6] = newnode(p);
    scrbr20upd(r, rec);
  }
}

}  // namespace hx
