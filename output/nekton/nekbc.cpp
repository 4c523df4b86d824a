// The fluid boundary conditions of the NEKTON decks: see nekbc.h.
#include "output/nekton/nekbc.h"

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/nekton/nekton.h"
#include "input/warnlimit.h"

namespace hx {

namespace {

// The NEKTON face of each program face (1 i-high, 2 i-low, 3 j-high, 4
// j-low, 5 k-high, 6 k-low), and of each face of the face records (1 the
// corners 1-2-3-4, 2 1-5-6-2, 3 2-6-7-3, 4 3-7-8-4, 5 1-4-8-5, 6 5-8-7-6).
constexpr std::int32_t nekofprogram[7] = {0, 2, 4, 3, 1, 6, 5};
constexpr std::int32_t nekofrecord[7] = {0, 5, 1, 2, 3, 4, 6};
constexpr std::int32_t opposite[7] = {0, 2, 1, 4, 3, 6, 5};

// The NEKTON face of program face d of an element whose layers were
// exchanged or not: the two faces of constant k change places.
std::int32_t nekface(std::int32_t d, bool turned) {
  if (turned && d >= 5) d = 11 - d;
  return nekofprogram[d];
}

// The cells of the element blocks of one kind, one after another: the cell
// counts along the block's directions (a flat block's two open ones for
// shells) and the cell's place among them, from 0.
class Cellwalk {
 public:
  Cellwalk(const Mergedblocks& blocks, bool three) : blocks_(blocks), kind_(three ? 1 : 2) {}
  // The next cell; false after the last.
  bool next() {
    if (++at[0] < n[0]) return true;
    at[0] = 0;
    if (++at[1] < n[1]) return true;
    at[1] = 0;
    if (++at[2] < n[2]) return true;
    while (++b_ <= blocks_.count()) {
      if (blocks_.word(b_, 8) != kind_) continue;
      hxint d[3];
      for (int a = 0; a < 3; ++a) d[a] = blocks_.word(b_, 5 + a) - blocks_.word(b_, 2 + a);
      if (kind_ == 1) {
        for (int a = 0; a < 3; ++a) n[a] = d[a];
      } else {
        // The flat direction (k before j before i, as the shells were
        // made) left out: the two others, in order.
        const int flat = d[2] == 0 ? 2 : d[1] == 0 ? 1 : 0;
        int q = 0;
        for (int a = 0; a < 3; ++a)
          if (a != flat) n[q++] = d[a];
        n[2] = 1;
      }
      if (n[0] < 1 || n[1] < 1 || n[2] < 1) continue;
      at[0] = at[1] = at[2] = 0;
      return true;
    }
    return false;
  }
  hxint n[3] = {0, 0, 0};
  hxint at[3] = {0, 0, -1};

 private:
  const Mergedblocks& blocks_;
  hxint kind_;
  hxint b_ = 0;
};

// Nodes of a face from its smallest on (the last place of it where it is
// there twice).
void fromsmallest(const hxint in[4], hxint out[4]) {
  int s = 0;
  for (int q = 1; q < 4; ++q)
    if (in[q] <= in[s]) s = q;
  for (int q = 0; q < 4; ++q) out[q] = in[(s + q) % 4];
}

struct Facekey {
  hxint a, b, c, d;
  bool operator==(const Facekey&) const = default;
};
struct Facehash {
  std::size_t operator()(const Facekey& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.a) * 0x9e3779b97f4a7c15ull;
    h ^= static_cast<std::uint64_t>(k.b) + 0x7f4a7c159e3779b9ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(k.c) + 0x94d049bb133111ebull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(k.d) + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

constexpr char letters[] = "   E  W  V  O  ";

}  // namespace

bool neklayout(const Mergedmesh& mesh, bool three, Neklayout& layout) {
  layout = Neklayout{};
  layout.three = three;
  hxint records = 0;
  if (three) {
    records = mesh.counts.brick8recs;
    bool all = true;
    mesh.forbricks8([&](hxint, const Brick8& b) {
      if (nekbrick(b)) ++layout.elements;
      else all = false;
    });
    if (!all) {
      layout.recelem.assign(static_cast<std::size_t>(records + 1), 0);
      hxint e = 0;
      mesh.forbricks8([&](hxint r, const Brick8& b) {
        if (nekbrick(b)) layout.recelem[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(++e);
      });
    }
  } else {
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      hxint rec[17];
      mesh.face4(r, rec);
      if (rec[Fc4w::mat] > 0) ++layout.elements;
    }
    records = layout.elements;
  }
  layout.records = records;
  if (records == 0) return true;
  Cellwalk w(mesh.flow.blocks, three);
  while (w.next()) ++layout.cells;
  return layout.cells == records;
}

void Nekbcdata::brick(hxint e, const Brick8& b, const hxint nd[8], bool turned) {
  const auto k = static_cast<std::size_t>(e - 1);
  if (turned_.size() <= k / 64) turned_.resize(k / 64 + 1, 0);
  if (turned) turned_[k / 64] |= std::uint64_t{1} << (k % 64);
  hxint flags = b.flags & 63;
  if (turned) flags = (flags & 15) | ((flags & 16) << 1) | ((flags & 32) >> 1);
  for (std::int32_t d = 1; d <= 6; ++d) {
    if (brickfaceflag(flags, d) == 0) continue;
    hxint f[4];
    for (int q = 0; q < 4; ++q) f[q] = nd[brickfacecorners[d - 1][q] - 1];
    Entry& en = entries_.emplace_back();
    fromsmallest(f, en.n);
    en.e = e;
    en.f = nekofprogram[d];
  }
}

void Nekbcdata::shell(hxint e, const hxint rec[17]) {
  const hxint fields = rec[Fc4w::flags];
  auto side = [&](int s) { return (fields >> (2 * (s - 1))) & 3; };
  // The flat direction: both its sides marked 2.
  int flat = 2;
  for (int d = 0; d < 3; ++d)
    if (side(2 * d + 1) == 2 && side(2 * d + 2) == 2) {
      flat = d;
      break;
    }
  static constexpr int sides[3][4] = {{6, 3, 5, 4}, {6, 1, 5, 2}, {4, 1, 3, 2}};
  for (int edge = 1; edge <= 4; ++edge) {
    if (side(sides[flat][edge - 1]) == 0) continue;
    const hxint a = mesh_.nodes.merged(rec[edge - 1]), b = mesh_.nodes.merged(rec[edge % 4]);
    Entry& en = entries_.emplace_back();
    en.n[0] = std::min(a, b);
    en.n[1] = std::max(a, b);
    en.n[2] = en.n[3] = 0;
    en.e = e;
    en.f = edge;
  }
}

void Nekbcdata::match() {
  // Two faces on the same nodes meet: the same first and third nodes, the
  // second and fourth alike or exchanged (two edges: the same two nodes);
  // among several, each one meets the next in order.
  std::unordered_map<Facekey, std::size_t, Facehash> open;
  open.reserve(entries_.size());
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    Entry& en = entries_[k];
    const Facekey key = three_ ? Facekey{en.n[0], en.n[2], std::min(en.n[1], en.n[3]), std::max(en.n[1], en.n[3])}
                               : Facekey{en.n[0], en.n[1], 0, 0};
    const auto [it, fresh] = open.try_emplace(key, k);
    if (fresh) continue;
    Entry& a = entries_[it->second];
    a.oe = en.e;
    a.of = en.f;
    en.oe = a.e;
    en.of = a.f;
    open.erase(it);
  }
}

void Nekbcdata::conditions(const Neklayout& layout) {
  Warnlimit lost;
  for (hxint r = 1; r <= mesh_.counts.face4recs; ++r) {
    hxint rec[17];
    mesh_.face4(r, rec);
    const hxint code = rec[Fc4w::mat];
    if (code != -18 && code != -19) continue;
    const hxint elem = rec[Fc4w::brick], face = rec[Fc4w::brick + 1];
    if (three_ ? elem <= 0 : elem >= 0) continue;
    const hxint e = three_ ? elem : -elem;
    if (e > layout.elements || face < 1 || face > (three_ ? 6 : 4)) {
      if (lost.take())
        lost.say(" warning - a face condition lies on no element of the deck: element " + msgi(e, 8) + " face " +
                   msgi(face, 3));
      continue;
    }
    Cond c{};
    c.e = e;
    if (three_) {
      // The face of the record is one of the brick as the deck writes it,
      // turned or not.
      c.f = nekofrecord[face];
    } else {
      c.f = static_cast<std::int32_t>(face);
    }
    c.kind = code == -18 ? 3 : 4;
    if (code == -18)
      for (int a = 0; a < (three_ ? 3 : 2); ++a) c.v[a] = std::bit_cast<double>(rec[6 + a]);
    conds_.push_back(c);
  }
  lost.close(" warning - there were " + msgi(lost.count(), 8) + " face conditions on no element");
  // In element and face order; of two on one face the later one holds.
  std::stable_sort(conds_.begin(), conds_.end(),
                   [](const Cond& a, const Cond& b) { return a.e != b.e ? a.e < b.e : a.f < b.f; });
}

void Nekbcdata::write(Deck& deck, const Neklayout& layout) {
  nekput(deck, " ***** FLUID   BOUNDARY CONDITIONS *****");
  match();
  conditions(layout);
  const int nf = three_ ? 6 : 4;
  auto turned = [&](hxint e) {
    const auto k = static_cast<std::size_t>(e - 1);
    return k / 64 < turned_.size() && ((turned_[k / 64] >> (k % 64)) & 1) != 0;
  };
  auto elemof = [&](hxint r) -> hxint {
    if (layout.recelem.empty()) return r;
    return r >= 1 && r < static_cast<hxint>(layout.recelem.size()) ? layout.recelem[static_cast<std::size_t>(r)] : 0;
  };
  std::size_t ent = 0, cond = 0;
  Cellwalk w(mesh_.flow.blocks, three_);
  hxint r = 0;
  for (hxint e = 1; e <= layout.elements;) {
    // The cell of the next element (without blocks, none: a mesh of no
    // elements of the kind has no blocks to walk).
    bool have = w.next();
    ++r;
    if (have && three_ && elemof(r) == 0) continue;
    std::int32_t kind[7] = {0, 2, 2, 2, 2, 2, 2};
    double v[7][5] = {};
    if (have) {
      const hxint* n = w.n;
      const hxint* at = w.at;
      if (three_) {
        // The neighbours of the layout by program face.
        const hxint step[7] = {0, 1, -1, n[0], -n[0], n[0] * n[1], -n[0] * n[1]};
        const bool inside[7] = {false,         at[0] < n[0] - 1, at[0] > 0, at[1] < n[1] - 1,
                                at[1] > 0,     at[2] < n[2] - 1, at[2] > 0};
        for (std::int32_t d = 1; d <= 6; ++d) {
          if (!inside[d]) continue;
          const hxint oe = elemof(r + step[d]);
          if (oe <= 0) continue;
          const std::int32_t f = nekface(d, turned(e));
          kind[f] = 1;
          v[f][0] = static_cast<double>(oe);
          v[f][1] = static_cast<double>(nekface(opposite[d], turned(oe)));
        }
      } else {
        const bool inside[5] = {false, at[1] > 0, at[0] < n[0] - 1, at[1] < n[1] - 1, at[0] > 0};
        const hxint step[5] = {0, -n[0], 1, n[0], -1};
        const std::int32_t back[5] = {0, 3, 4, 1, 2};
        for (int f = 1; f <= 4; ++f) {
          if (!inside[f]) continue;
          kind[f] = 1;
          v[f][0] = static_cast<double>(e + step[f]);
          v[f][1] = back[f];
        }
      }
    }
    for (; ent < entries_.size() && entries_[ent].e == e; ++ent) {
      const Entry& en = entries_[ent];
      if (en.of == 0 || kind[en.f] == 1) continue;
      kind[en.f] = 1;
      v[en.f][0] = static_cast<double>(en.oe);
      v[en.f][1] = en.of;
    }
    for (; cond < conds_.size() && conds_[cond].e == e; ++cond) {
      const Cond& c = conds_[cond];
      if (kind[c.f] == 1) continue;
      kind[c.f] = c.kind;
      for (int a = 0; a < 5; ++a) v[c.f][a] = a < 3 && c.kind == 3 ? c.v[a] : 0.0;
    }
    char* p = deck.room(static_cast<std::size_t>(nf) * 96);
    for (int f = 1; f <= nf; ++f) {
      *p++ = ' ';
      for (int q = 0; q < 3; ++q) *p++ = letters[3 * kind[f] + q];
      p = putiw(p, e, 3);
      p = putiw(p, f, 3);
      for (int a = 0; a < 5; ++a) p = nekg(p, v[f][a]);
      *p++ = '\n';
    }
    deck.done(p);
    ++e;
  }
}

}  // namespace hx
