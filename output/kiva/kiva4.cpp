// The KIVA-4 grid file: see kiva4.h.
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/kiva/kiva4.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/degen.h"
#include "output/flowsvc.h"
#include "output/outfiles.h"
#include "output/pointgrid.h"
#include "input/warnlimit.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

// The face cycles of a cell's corners (from 0), faces 1 to 6.
constexpr std::array<std::array<int, 4>, 6> cycles = {
    {{0, 1, 2, 3}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {0, 3, 7, 4}, {4, 7, 6, 5}}};

// For each corner its three faces, each with the three other corners of
// the face along its cycle from the corner on.
struct Cornerface {
  int face;
  int p, q, r;
};
constexpr std::array<std::array<Cornerface, 3>, 8> cornerfaces = {{
    {{{1, 1, 2, 3}, {2, 4, 5, 1}, {5, 3, 7, 4}}},
    {{{1, 2, 3, 0}, {3, 5, 6, 2}, {2, 0, 4, 5}}},
    {{{3, 1, 5, 6}, {4, 6, 7, 3}, {1, 3, 0, 1}}},
    {{{4, 2, 6, 7}, {5, 7, 4, 0}, {1, 0, 1, 2}}},
    {{{6, 7, 6, 5}, {2, 5, 1, 0}, {5, 0, 3, 7}}},
    {{{2, 1, 0, 4}, {6, 4, 7, 6}, {3, 6, 2, 1}}},
    {{{6, 5, 4, 7}, {3, 2, 1, 5}, {4, 7, 3, 2}}},
    {{{4, 3, 2, 6}, {5, 4, 0, 3}, {6, 6, 5, 4}}},
}};

// The brick faces as the reduced shapes are matched against them.
constexpr std::array<std::array<int, 4>, 6> matchcycles = {
    {{0, 3, 2, 1}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {0, 4, 7, 3}, {4, 5, 6, 7}}};

// The class and the region code of a material.
void classof(hxint mat, int& cls, int& region) {
  static constexpr int mats[] = {2, 11, 14, 20, 30, 40, 50};
  static constexpr int classes[] = {0, 2, 3, 4, 5, 6, 7};
  for (int k = 0; k < 7; ++k)
    if (mat == mats[k]) {
      cls = classes[k];
      region = k == 0 ? 0 : mats[k];
      return;
    }
  cls = 1;
  region = 10;
}

// A cell's own words; its corners are read again from its brick record
// when wanted, so that the table stays at 12 bytes a cell.
struct Cell {
  std::int32_t rec;         // its brick record
  std::uint8_t code[6];     // face codes 0..24
  std::uint8_t cls : 4;     // the class of its material
  std::uint8_t turned : 1;  // its layers exchanged so that its faces point outward
  std::uint8_t region;
};
static_assert(sizeof(Cell) == 12);

// A written form: the positions (from 1) of the shape's nodes as p1-p8,
// and the face flags: a face number of the shape, 0 for a collapsed face
// ('-'), -1 for the axis ('x').
struct Form {
  std::array<int, 8> p;
  std::array<int, 6> f;
};
constexpr int X = -1;

// The brick forms: rows by (front, derriere).
constexpr Form brickforms[] = {
    {{1, 2, 3, 4, 5, 6, 7, 8}, {4, 5, 1, 2, 3, 6}}, {{6, 2, 1, 5, 7, 3, 4, 8}, {5, 6, 2, 3, 1, 4}},
    {{4, 1, 2, 3, 8, 5, 6, 7}, {3, 4, 1, 5, 2, 6}}, {{2, 3, 4, 1, 6, 7, 8, 5}, {5, 2, 1, 3, 4, 6}},
    {{3, 4, 1, 2, 7, 8, 5, 6}, {2, 3, 1, 4, 5, 6}}, {{1, 5, 6, 2, 4, 8, 7, 3}, {3, 1, 2, 5, 6, 4}}};
int brickrow(int f, int d, bool& bad) {
  bad = false;
  auto in = [](int v, std::initializer_list<int> s) { return std::find(s.begin(), s.end(), v) != s.end(); };
  if (in(f, {0, 5}) && in(d, {0, 3})) return 0;
  if ((f == 6 && in(d, {0, 1})) || (f == 0 && d == 1)) return 1;
  if ((f == 4 && in(d, {0, 2})) || (f == 0 && d == 2)) return 2;
  if ((f == 2 && in(d, {0, 4})) || (f == 0 && d == 4)) return 3;
  if ((f == 3 && in(d, {0, 5})) || (f == 0 && d == 5)) return 4;
  if ((f == 1 && in(d, {0, 6})) || (f == 0 && d == 6)) return 5;
  bad = true;
  return 0;
}

constexpr Form tetforms[] = {
    {{3, 1, 2, 2, 4, 4, 4, 4}, {0, 3, 1, 4, 2, 0}}, {{4, 3, 2, 2, 1, 1, 1, 1}, {0, 2, 3, 4, 1, 0}},
    {{1, 3, 4, 4, 2, 2, 2, 2}, {0, 2, 4, 1, 3, 0}}, {{2, 1, 4, 4, 3, 3, 3, 3}, {0, 3, 2, 1, 4, 0}},
    {{3, 4, 1, 1, 2, 2, 2, 2}, {0, 1, 4, 3, 2, 0}}, {{1, 4, 2, 2, 3, 3, 3, 3}, {0, 1, 2, 4, 3, 0}},
    {{2, 4, 3, 3, 1, 1, 1, 1}, {0, 1, 3, 2, 4, 0}}, {{2, 3, 1, 1, 4, 4, 4, 4}, {0, 2, 1, 3, 4, 0}},
    {{4, 1, 3, 3, 2, 2, 2, 2}, {0, 3, 4, 2, 1, 0}}, {{1, 2, 3, 3, 4, 4, 4, 4}, {0, 4, 1, 2, 3, 0}},
    {{4, 2, 1, 1, 3, 3, 3, 3}, {0, 4, 2, 3, 1, 0}}, {{3, 2, 4, 4, 1, 1, 1, 1}, {0, 4, 3, 1, 2, 0}}};
int tetrow(int f, int d) {
  auto in = [](int v, std::initializer_list<int> s) { return std::find(s.begin(), s.end(), v) != s.end(); };
  if (in(f, {0, 3}) && in(d, {0, 2})) return 0;
  if (in(f, {0, 2}) && d == 1) return 1;
  if ((f == 2 && in(d, {0, 3})) || (f == 0 && d == 3)) return 2;
  if (in(f, {0, 3}) && d == 4) return 3;
  if (f == 1 && in(d, {0, 2})) return 4;
  if (f == 1 && d == 3) return 5;
  if (f == 1 && d == 4) return 6;
  if (f == 2 && d == 4) return 7;
  if (f == 3 && d == 1) return 8;
  if (f == 4 && in(d, {0, 3})) return 9;
  if (f == 4 && d == 1) return 10;
  if (f == 4 && d == 2) return 11;
  return 0;
}

constexpr Form pyrforms[] = {
    {{1, 2, 3, 4, 5, 5, 5, 5}, {4, 5, 1, 2, 3, 0}}, {{5, 2, 1, 5, 5, 3, 4, 5}, {5, 0, 2, 3, 1, 4}},
    {{4, 1, 2, 3, 5, 5, 5, 5}, {3, 4, 1, 5, 2, 0}}, {{2, 3, 4, 1, 5, 5, 5, 5}, {5, 2, 1, 3, 4, 0}},
    {{3, 4, 1, 2, 5, 5, 5, 5}, {2, 3, 1, 4, 5, 0}}, {{1, 5, 5, 2, 4, 5, 5, 3}, {3, 1, 2, 5, 0, 4}}};
int pyrrow(int f, int d, bool& bad) {
  bad = false;
  auto in = [](int v, std::initializer_list<int> s) { return std::find(s.begin(), s.end(), v) != s.end(); };
  if (in(f, {0, 5}) && in(d, {0, 3})) return 0;
  if (f == 0 && d == 1) return 1;
  if ((in(f, {0, 4}) && d == 2) || (f == 4 && d == 0)) return 2;
  if ((in(f, {0, 2}) && d == 4) || (f == 2 && d == 0)) return 3;
  if ((in(f, {0, 3}) && d == 5) || (f == 3 && d == 0)) return 4;
  if (f == 1 && d == 0) return 5;
  bad = true;
  return 0;
}

enum Wform { W0, W1, A7, A8, A9, B7, B8, B9 };
constexpr Form wedgeforms[] = {
    {{5, 2, 1, 4, 5, 2, 3, 6}, {4, 2, 3, 0, 1, 5}}, {{1, 4, 5, 2, 3, 6, 5, 2}, {0, 1, 3, 4, 2, 5}},
    {{2, 3, 1, 1, 5, 6, 4, 4}, {X, 3, 1, 5, 4, 2}}, {{4, 6, 5, 5, 1, 3, 2, 2}, {X, 3, 2, 4, 5, 1}},
    {{5, 4, 6, 6, 2, 1, 3, 3}, {X, 5, 2, 3, 4, 1}}, {{6, 5, 4, 4, 3, 2, 1, 1}, {X, 4, 2, 5, 3, 1}},
    {{3, 1, 2, 2, 6, 4, 5, 5}, {X, 5, 1, 4, 3, 2}}, {{1, 2, 3, 3, 4, 5, 6, 6}, {X, 4, 1, 3, 5, 2}}};
// What a wedge's form says besides: no remark, the axis cannot be kept
// (ca), periodic faces incompatible (ip), the axis invalid (ia).
enum class Wnote { none, ca, ip, ia };
// The form of a wedge of front and derriere periodic faces f and d and an
// axis a (0 none, 7 to 9 an edge, -1 on a face).
Wform wedgeform(int f, int d, int a, Wnote& note) {
  note = Wnote::none;
  const int col = a == 0 ? 0 : a == 7 ? 1 : a == 8 ? 2 : a == 9 ? 3 : 4;
  auto tri = [](int v) { return v == 1 || v == 2; };
  auto quad = [](int v) { return v >= 3 && v <= 5; };
  if (f == 0 && d == 0) {
    static constexpr Wform row[] = {W0, A7, A8, A9, W0};
    if (col == 4) note = Wnote::ca;
    return row[col];
  }
  if ((f == 0 && d == 1) || (f == 2 && d == 0) || (f == 2 && d == 1)) {
    if (a != 0) note = Wnote::ca;
    return W0;
  }
  if ((f == 0 && d == 2) || (f == 1 && d == 0) || (f == 1 && d == 2)) {
    if (a != 0) note = Wnote::ca;
    return W1;
  }
  if (tri(f) && quad(d)) {
    note = Wnote::ip;
    return W0;
  }
  if (quad(f) && tri(d)) {
    // No written form: written unrotated, the faces said incompatible.
    note = Wnote::ip;
    return W0;
  }
  struct Row {
    int f, d;
    Wform w[4];
  };
  static constexpr Row single[] = {{0, 3, {B7, B7, B8, B9}}, {0, 4, {A7, A7, A8, A9}}, {0, 5, {A8, A7, A8, B9}},
                                   {3, 0, {A7, A7, A8, A9}}, {4, 0, {B7, B7, B8, B9}}, {5, 0, {B8, B7, B8, A9}}};
  for (const Row& r : single)
    if (r.f == f && r.d == d) {
      if (col == 4) {
        note = Wnote::ca;
        return r.w[0];
      }
      return r.w[col];
    }
  struct Pair {
    int f, d;
    Wform w;
    int fits;  // the axis edge the form keeps (7 to 9)
  };
  static constexpr Pair pairs[] = {{3, 4, A7, 7}, {3, 5, A8, 8}, {4, 3, B7, 7},
                                   {4, 5, B9, 9}, {5, 3, B8, 8}, {5, 4, A9, 9}};
  for (const Pair& p : pairs)
    if (p.f == f && p.d == d) {
      if (a != 0 && a != p.fits) note = Wnote::ia;
      return p.w;
    }
  note = Wnote::ip;
  return W0;
}

// The face flag of a code.
hxint flagof(int code, const std::array<hxint, 5>& users) {
  if (code == 0) return 20;
  if (code == 1) return 10;
  if (code >= 2 && code <= 9) return 9 + code;
  if (code == 10) return 20;
  if (code == 11) return 21;
  if (code == 12) return 30;
  if (code == 13) return 40;
  if (code >= 14 && code <= 19) return 10 * (code - 9);
  return users[static_cast<std::size_t>(std::clamp(code - 20, 0, 4))];
}

class Kiva4 {
 public:
  Kiva4(const Mergedmesh& mesh) : mesh_(mesh), xyz_(mesh.nodes) {}
  void run();

 private:
  void gather();
  void codes();
  void reconcile();
  void warn(Warnlimit& w, const std::string& text) {
    if (w.take()) w.say(text);
  }
  void cellpass(int pass);
  void pairs();
  // The corners of cell c (merged numbers), turned outward.
  void corners(const Cell& c, const Brick8& b, hxint v[8]) const {
    for (int q = 0; q < 8; ++q) v[q] = mesh_.nodes.merged(b.nodes[q]);
    if (c.turned)
      for (int q = 0; q < 4; ++q) std::swap(v[q], v[q + 4]);
  }
  void corners(const Cell& c, hxint v[8]) const {
    Brick8 b;
    mesh_.bricks8(c.rec, 1, &b);
    corners(c, b, v);
  }
  // Every cell in order with its corners: fn(cell index from 0, corners).
  template <class Fn>
  void forcells(Fn&& fn) const {
    std::size_t n = 0;
    mesh_.forbricks8([&](hxint r, const Brick8& b) {
      if (n >= cells_.size() || cells_[n].rec != r) return;
      hxint v[8];
      corners(cells_[n], b, v);
      fn(n, v);
      ++n;
    });
  }

  const Mergedmesh& mesh_;
  const Firstxyz xyz_;
  std::vector<Cell> cells_;  // in brick record order
  std::array<hxint, 5> users_{};
  Warnlimit pass0_, pass1_;
  Outfile out_;
};

void Kiva4::gather() {
  cells_.reserve(static_cast<std::size_t>(mesh_.counts.nbrick8));
  mesh_.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] == 0) return;
    Cell c{};
    c.rec = static_cast<std::int32_t>(r);
    hxint v[8];
    c.turned = outwardcorners(mesh_, r, b, xyz_, v) ? 1 : 0;
    int cls = 0, region = 0;
    classof(b.mat, cls, region);
    c.cls = static_cast<std::uint8_t>(cls);
    c.region = static_cast<std::uint8_t>(region);
    cells_.push_back(c);
  });
}

// The KIVA-4 boundary faces: each face code lands on the cell of its brick
// record (a face on a brick that makes no cell is reported, once counted).
void Kiva4::codes() {
  const Runflags& f = runflags;
  for (hxint k = 0; k < 5; ++k) users_[static_cast<std::size_t>(k)] = k < f.kivacount ? static_cast<hxint>(f.kivatypes[k]) : 0;
  hxint rec[17];
  hxint lost = 0;
  for (hxint r = 1; r <= mesh_.counts.face4recs; ++r) {
    mesh_.face4(r, rec);
    if (rec[Fc4w::mat] != fc4kiva4) continue;
    const hxint brick = rec[Fc4w::brick], face = rec[Fc4w::brick + 1];
    // The cells are in record order: the brick's cell by its record.
    const auto at = std::lower_bound(cells_.begin(), cells_.end(), brick, [](const Cell& c, hxint b) { return c.rec < b; });
    if (at == cells_.end() || at->rec != brick || face < 1 || face > 6 || rec[Fc4w::kind] < 0 || rec[Fc4w::kind] > 24) {
      ++lost;
      continue;
    }
    at->code[face - 1] = static_cast<std::uint8_t>(rec[Fc4w::kind]);
  }
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " KIVA boundary faces lie on no cell and are not written");
}

// The two sides of every shared face made to agree: for each cell in turn,
// from its corners 1 and 7, the cells numbered after it that share a face
// holding that corner, in their order. Each face of a cell holds its corner
// 1 or its corner 7, so a neighbour across a face of this cell has one of
// them among the face's corners: the cells are listed at those two corners
// only, and the neighbours sought among the lists of this cell's corners.
void Kiva4::reconcile() {
  const hxint nv = mesh_.nodes.nmerged;
  std::vector<std::int32_t> start(static_cast<std::size_t>(nv + 2), 0);
  // Each cell listed at its corners 1 and 7 (the lists' order is of no
  // matter: the neighbours found are put in order).
  auto listed = [nv](hxint v) { return v >= 1 && v <= nv; };
  forcells([&](std::size_t, const hxint v[8]) {
    for (const int k : {0, 6})
      if (listed(v[k])) ++start[static_cast<std::size_t>(v[k])];
  });
  // start[v] the end of corner v's list, moved back to its start as the
  // list is filled.
  for (hxint v = 1; v <= nv + 1; ++v) start[static_cast<std::size_t>(v)] += start[static_cast<std::size_t>(v - 1)];
  std::vector<std::int32_t> entry(static_cast<std::size_t>(start[static_cast<std::size_t>(nv + 1)]));
  forcells([&](std::size_t n, const hxint v[8]) {
    for (const int k : {0, 6})
      if (listed(v[k])) entry[static_cast<std::size_t>(--start[static_cast<std::size_t>(v[k])])] = static_cast<std::int32_t>(n);
  });
  auto fix = [&](std::uint8_t& s, int to, bool keepuser, std::size_t who) {
    if (s == to || (keepuser && s >= 20)) return;
    if (s != 0) warn(pass0_, " warning - incorrect face type on element" + msgi(static_cast<hxint>(who), 10));
    s = static_cast<std::uint8_t>(to);
  };
  struct Near {
    std::int32_t n;
    hxint v[8];
  };
  std::vector<std::int32_t> found;
  std::vector<Near> near;
  forcells([&](std::size_t n, const hxint cv[8]) {
    // The cells after this one listed at its corners, each once in order.
    found.clear();
    for (int k = 0; k < 8; ++k) {
      const hxint w = cv[k];
      if (w < 1 || w > nv) continue;
      for (std::int32_t e = start[static_cast<std::size_t>(w)]; e < start[static_cast<std::size_t>(w + 1)]; ++e)
        if (static_cast<std::size_t>(entry[static_cast<std::size_t>(e)]) > n) found.push_back(entry[static_cast<std::size_t>(e)]);
    }
    if (found.empty()) return;
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    near.resize(found.size());
    for (std::size_t q = 0; q < found.size(); ++q) {
      near[q].n = found[q];
      corners(cells_[static_cast<std::size_t>(found[q])], near[q].v);
    }
    Cell& c = cells_[n];
    for (const int anchor : {0, 6}) {
      const hxint v = cv[anchor];
      if (v < 1 || v > nv) continue;
      for (const Near& nb : near) {
        const auto n2 = static_cast<std::size_t>(nb.n);
        const hxint* c2v = nb.v;
        int b = 0;
        while (b < 8 && c2v[b] != v) ++b;
        if (b == 8) continue;
        Cell& c2 = cells_[n2];
        int fm = -1, gm = -1;
        for (int i = 0; i < 3 && fm < 0; ++i) {
          const Cornerface& F = cornerfaces[static_cast<std::size_t>(anchor)][static_cast<std::size_t>(i)];
          for (int j = 0; j < 3 && fm < 0; ++j) {
            const Cornerface& G = cornerfaces[static_cast<std::size_t>(b)][static_cast<std::size_t>(j)];
            if (cv[F.p] == c2v[G.r] && cv[F.q] == c2v[G.q] && cv[F.r] == c2v[G.p]) {
              fm = F.face;
              gm = G.face;
            }
          }
        }
        if (fm < 0) continue;
        // A face collapsed to a line or a point ends this anchor's scan.
        const Cornerface* F = nullptr;
        for (const Cornerface& cf : cornerfaces[static_cast<std::size_t>(anchor)])
          if (cf.face == fm) F = &cf;
        const hxint d[4] = {v, cv[F->p], cv[F->q], cv[F->r]};
        int distinct = 0;
        for (int q = 0; q < 4; ++q) {
          bool seen = false;
          for (int t = 0; t < q; ++t) seen |= d[t] == d[q];
          distinct += seen ? 0 : 1;
        }
        if (distinct < 3) break;
        std::uint8_t& s = c.code[fm - 1];
        std::uint8_t& t = c2.code[gm - 1];
        if (c.cls != 0 && c2.cls != 0) {
          if (!(s == 13 || s >= 20)) fix(s, 13, true, n + 1);
          if (!(t == 13 || t >= 20)) fix(t, 13, true, n2 + 1);
        } else if (c.cls == 0 && c2.cls == 0) {
          if (!(s == 10 || s >= 20)) fix(s, 10, true, n + 1);
          if (!(t == 10 || t >= 20)) fix(t, 10, true, n2 + 1);
        } else {
          if (s >= 12 && s <= 19) fix(s, 0, false, n + 1);
          if (t >= 12 && t <= 19) fix(t, 0, false, n2 + 1);
          if (s == 0 && t == 0) {
            s = t = 1;
          } else if (s == 0) {
            s = t;
          } else if (t == 0) {
            t = s;
          } else if (s != t) {
            warn(pass0_, " warning - incorrect face type on element" + msgi(static_cast<hxint>(n2 + 1), 10));
            t = s;
          }
        }
      }
    }
  });
}

void Kiva4::cellpass(int pass) {
  Warnlimit& w = pass == 0 ? pass0_ : pass1_;
  Deck& deck = out_.deck();
  forcells([&](std::size_t n, const hxint cv[8]) {
    const Cell& c = cells_[n];
    // A warning on this cell, its text made only when it is printed.
    const auto say = [&](const char* what) {
      if (w.take()) w.say(" warning - cell " + msgi(static_cast<hxint>(n + 1), 10) + what);
    };
    hxint l[20], flipped = 0, v8[8];
    for (int q = 0; q < 8; ++q) v8[q] = cv[q];
    hxint size = brickdegen(xyz_, v8, 1, l, flipped);
    if (size == 0) {
      if (pass == 0) say(" is invalid");
      for (int q = 0; q < 8; ++q) l[q] = v8[q];
    }
    if (size == 0 || size == 8) {
      size = 8;
      for (int q = 0; q < 8; ++q) l[q] = v8[q];
    }
    // The codes on the faces of the reduced shape, and its special faces.
    std::array<int, 7> code{};
    int front = 0, back = 0, axis = 0;
    for (int k = 0; k < 6; ++k) {
      const int dk = c.code[static_cast<std::size_t>(k)];
      int j = 0;
      if (size == 8) {
        j = k + 1;
      } else {
        hxint face[4], comp[4] = {0, 0, 0, 0}, flags[6], count = 0, facenum = 0, unmatched = 1;
        for (int q = 0; q < 4; ++q) face[q] = cv[matchcycles[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)]];
        int distinct = 0;
        for (int q = 0; q < 4; ++q) {
          bool seen = false;
          for (int t = 0; t < q; ++t) seen |= face[t] == face[q];
          distinct += seen ? 0 : 1;
        }
        if (size == 6) quaddegen(l, face, comp, count, flags, facenum, unmatched);
        else if (size == 5) pyrfacedegen(l, face, flags, comp, count, facenum, unmatched);
        else tridegen(l, face, comp, count, flags, facenum, unmatched);
        if (size == 6 && distinct == 2 && facenum <= -7 && facenum >= -9 && dk == 12) {
          axis = static_cast<int>(-facenum);
          continue;
        }
        if (distinct < 3 || unmatched != 0 || facenum < 1) continue;
        j = static_cast<int>(facenum);
      }
      code[static_cast<std::size_t>(j)] = dk;
      if (dk == 14) {
        if (front == 0) front = j;
        else say(" has too many front periodic conditions");
      } else if (dk == 15) {
        if (back == 0) back = j;
        else say(" has too many derriere periodic conditions");
      } else if (dk == 12) {
        if (axis == 0) axis = size == 6 ? -1 : j;
        else (void)w.take();
        if (size != 6) say(" cannot have axis face");
      }
    }
    const Form* form = nullptr;
    if (size == 8) {
      bool bad = false;
      form = &brickforms[brickrow(front, back, bad)];
      if (bad && pass == 1) say(" has incompatible periodic conditions");
    } else if (size == 4) {
      form = &tetforms[tetrow(front, back)];
    } else if (size == 5) {
      bool bad = false;
      form = &pyrforms[pyrrow(front, back, bad)];
      if (bad && pass == 1) say(" has incompatible periodic conditions");
    } else {
      Wnote note = Wnote::none;
      form = &wedgeforms[wedgeform(front, back, axis, note)];
      if (pass == 1) {
        if (note == Wnote::ca) say(" cannot have axis face");
        else if (note == Wnote::ip) say(" has incompatible periodic conditions");
        else if (note == Wnote::ia) say(" has invalid axis");
      }
      if (note == Wnote::ca) axis = 0;
    }
    char* p = deck.room(96);
    if (pass == 0) {
      for (const int q : form->p) p = putiw(p, l[q - 1], 10);
    } else {
      p = putiw(p, c.region, 3);
      for (const int f : form->f) {
        *p++ = ' ';
        const hxint flag = f == X ? (axis != 0 ? 30 : 20) : f == 0 ? 20 : flagof(code[static_cast<std::size_t>(f)], users_);
        p = deckputiw(p, flag, 6, "a face flag field", "the cell flag lines");
      }
    }
    *p++ = '\n';
    deck.done(p);
  });
  w.close(" warning - there were " + msgi(w.count(), 10) + (pass == 0 ? " bad elements" : " bad periodic conditions"));
}

void Kiva4::pairs() {
  const std::vector<std::pair<hxint, hxint>> found = kiva4pairs(mesh_);
  Deck& deck = out_.deck();
  deck.line(fmti(0, 10));
  deck.line(fmti(static_cast<hxint>(found.size()), 10));
  for (const auto& [a, b] : found) deck.line(fmti(a, 10) + fmti(b, 10));
}

void Kiva4::run() {
  gather();
  codes();
  reconcile();
  // In the current directory, as the format names it, whatever folder the
  // output name gives.
  const std::string name = "kiva4grid";
  out_.open(name, Outsaid::quiet);
  Deck& deck = out_.deck();
  deck.line(std::string(titles.output, 80));
  const Mergednodes& nd = mesh_.nodes;
  deck.line(fmti(static_cast<hxint>(cells_.size()), 10) + " " + fmti(nd.nmerged, 10));
  deckfigures(9, nullptr, "the 9 significant figures of the vertex lines change by more than a tenth: the model lies too far from the origin for its size");
  const double tol = coordtol.zerotol;
  for (hxint k = 1; k <= nd.nmerged; ++k) {
    const hxint i = nd.first(k);
    deck.line(fmtg(tolcoord(nd.x(i), tol), 16, 9, true) + " " + fmtg(tolcoord(nd.y(i), tol), 16, 9, true) + " " +
              fmtg(tolcoord(nd.z(i), tol), 16, 9, true));
  }
  cellpass(0);
  cellpass(1);
  pairs();
  out_.close();
  // Said once the file has its name: a file that cannot be written ends the
  // run with its report, not after a word that it was made.
  putmsgtext(" KIVA input file " + name + " created");
}

}  // namespace

void wrtkiva4(const Mergedmesh& mesh, Deck&) {
  // The cells hold their vertex numbers in 32 bits.
  if (mesh.nodes.nmerged > std::numeric_limits<std::int32_t>::max()) {
    putmsgtext(" error - the KIVA-4 file takes at most " + std::to_string(std::numeric_limits<std::int32_t>::max()) +
               " vertices: no file is written");
    setdeckfailed(1);
    return;
  }
  Kiva4 k(mesh);
  k.run();
}

// The periodic pairs: each node of a "periodf" side with the nearest free
// node of the "periodd" side of its interface (the other definition), the
// first in file order of equal distances; found through a grid of the
// candidates of each interface.
std::vector<std::pair<hxint, hxint>> kiva4pairs(const Mergedmesh& mesh) {
  struct Pnode {
    hxint vertex, iface, def;
    double x[3];
  };
  std::vector<Pnode> front, back;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if (kind != nckind::periodfront && kind != nckind::periodback) continue;
    Pnode p{mesh.nodes.merged(rec[Ncw::node]), rec[1], rec[5], {}};
    for (int a = 0; a < 3; ++a) p.x[a] = std::bit_cast<double>(rec[2 + a]);
    (kind == nckind::periodfront ? front : back).push_back(p);
  }
  const hxint nv = mesh.nodes.nmerged;
  std::vector<bool> taken1(static_cast<std::size_t>(nv + 1), false), taken2(static_cast<std::size_t>(nv + 1), false);
  // The candidates of each interface in a grid of their own.
  struct Candidates {
    std::vector<std::int32_t> list;  // entries of back, ascending
    std::vector<std::array<double, 3>> at;
  };
  std::unordered_map<hxint, Candidates> byface;
  for (std::size_t k = 0; k < back.size(); ++k) {
    Candidates& c = byface[back[k].iface];
    c.list.push_back(static_cast<std::int32_t>(k));
    c.at.push_back({back[k].x[0], back[k].x[1], back[k].x[2]});
  }
  struct Side {
    std::vector<std::int32_t> list;
    Pointgrid grid;
  };
  std::unordered_map<hxint, Side> grids;
  for (auto& [iface, c] : byface) grids.emplace(iface, Side{std::move(c.list), Pointgrid(std::move(c.at))});
  std::vector<std::pair<hxint, hxint>> found;
  for (const Pnode& f : front) {
    if (f.vertex < 1 || f.vertex > nv || taken1[static_cast<std::size_t>(f.vertex)]) continue;
    const auto it = grids.find(f.iface);
    if (it == grids.end()) continue;
    const Side& g = it->second;
    const std::int64_t near = g.grid.nearest(f.x, [&](std::size_t k) {
      const Pnode& d = back[static_cast<std::size_t>(g.list[k])];
      return d.def != f.def && d.vertex >= 1 && d.vertex <= nv && !taken2[static_cast<std::size_t>(d.vertex)];
    });
    const std::int32_t pick = near < 0 ? -1 : g.list[static_cast<std::size_t>(near)];
    if (pick < 0) continue;
    const hxint v2 = back[static_cast<std::size_t>(pick)].vertex;
    if (v2 == f.vertex) continue;
    found.emplace_back(f.vertex, v2);
    taken1[static_cast<std::size_t>(f.vertex)] = true;
    taken2[static_cast<std::size_t>(v2)] = true;
  }
  return found;
}

}  // namespace hx
