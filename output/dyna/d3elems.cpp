// The node, solid, thick-shell, beam and shell cards of the fixed-column
// decks: see d3cards.h.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/elemgeom.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/beamsleft.h"
#include "output/cardtext.h"
#include "output/deckreals.h"
#include "output/degen.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/beamcards.h"
#include "output/lsdyna/intrules.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/nodetexts.h"
#include "output/nosection.h"
#include "output/symmtab.h"
#include "output/writersvc.h"

namespace hx {

void Cardgroup::add(std::string_view format, std::initializer_list<Fmtval> items) {
  add(format, std::span<const Fmtval>(items.begin(), items.size()));
}
namespace {
// The FORMATs and fields of this deck already reported.
std::vector<std::pair<std::string, std::size_t>> warnedfields;
bool fieldsover = false;
}  // namespace

void cardfieldsreset() {
  warnedfields.clear();
  fieldsover = false;
}

void cardfieldover(const std::string& what) {
  putmsgtext(" error - " + what + " does not fit its columns: no deck is written");
  fieldsover = true;
}

bool cardfieldsfailed() { return fieldsover; }

void Cardgroup::add(std::string_view format, std::span<const Fmtval> items) {
  std::vector<std::size_t> over;
  if (card.empty()) fmtlinesto(lines, format, items, &over);
  else fmtlinesto(lines, format, items, keepfor(card), &over);
  for (const std::size_t k : over) {
    // An integer too wide for its field has refused the deck (deckint).
    if (items[k - 1].kind == Fmtval::Kind::integer) continue;
    std::pair<std::string, std::size_t> f{std::string(format), k};
    if (std::find(warnedfields.begin(), warnedfields.end(), f) != warnedfields.end()) continue;
    cardfieldover("a card of format " + f.first + " field " + std::to_string(k));
    warnedfields.push_back(std::move(f));
  }
}
void Cardgroup::add(Cardgroup&& g) {
  for (Block& b : g.blocks) blocks.push_back(Block{lines.size() + b.at, std::move(b.text), std::move(b.write)});
  if (lines.empty()) {
    lines = std::move(g.lines);
  } else {
    lines.insert(lines.end(), std::make_move_iterator(g.lines.begin()), std::make_move_iterator(g.lines.end()));
  }
  cards += g.cards;
}
void Cardgroup::add(const Cardgroup& g) {
  for (const Block& b : g.blocks) blocks.push_back(Block{lines.size() + b.at, b.text, b.write});
  lines.insert(lines.end(), g.lines.begin(), g.lines.end());
  cards += g.cards;
}

std::string& Cardgroup::tail() {
  if (blocks.empty() || blocks.back().at != lines.size()) blocks.push_back(Block{lines.size(), {}, {}});
  return blocks.back().text;
}

std::string headingfor(Deckkind k, std::string_view format) {
  std::string f(format);
  if (k == Deckkind::lsfixed) std::replace(f.begin(), f.end(), '*', '$');
  return f;
}

void commentlines(Cardgroup& g, hxint type, hxint object, Deckkind kind) {
  std::string line = commenttext(type, object, kind == Deckkind::dyna3d ? "*" : "$");
  if (!line.empty()) g.lines.push_back(std::move(line));
}

namespace {

constexpr double unset = -3.16e18;
bool given(double v) { return v != unset; }

// The beam record of the 2-node beam file, word k from 1.
struct Beamrec {
  hxint w[30];
  hxint i(hxint k) const { return w[k - 1]; }
  double r(hxint k) const { return std::bit_cast<double>(w[k - 1]); }
};
bool live(const Beamrec& b) { return b.i(1) > 0 && b.i(4) > 0; }
bool pointoriented(const Beamrec& b) { return b.i(3) == 0 && given(b.r(18)) && given(b.r(19)) && given(b.r(20)); }

template <class Fn>
void eachbeam(const Mergedmesh& mesh, Fn fn) {
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    Beamrec b{};
    mesh.beam2(r, b.w);
    fn(b);
  }
}

// A written coordinate: within the zero tolerance of 0 it is 0 (on the
// card only: the mesh keeps its coordinates).
double coord(double v) { return tolcoord(v, coordtol.zerotol); }
// The coordinates of the node that stands for deck number m; 0 for a
// number that no node holds.
struct Deckxyz {
  double x = 0.0, y = 0.0, z = 0.0;
};
Deckxyz nodeat(const Mergednodes& nd, hxint m) {
  const hxint i = nd.first(m);
  if (i < 1 || i > nd.n) return {};
  return {nd.x(i), nd.y(i), nd.z(i)};
}

// The coordinate fields of the node cards, each made once for the values
// met lately on its axis (the nodes of a block share them row by row): the
// text of the E20.13 field of the DYNA3D deck, or the realfmt20 field of the
// fixed LS-DYNA deck, of the written coordinate.
// A deck's single cards keep the last value of each axis only.
struct Coordfield {
  char text[20];
};
template <int entries = 1024>
class Coordfields {
 public:
  explicit Coordfields(Deckkind kind) : kind_(kind) {}
  std::string_view at(int a, double v) {
    const Coordfield& f = memo_.at(a, v, [this](double x, Coordfield& out) {
      if (kind_ == Deckkind::dyna3d) {
        putpe(out.text, coord(x), 20, 13);
      } else {
        char t[21] = {};
        realfmt20(t, coord(x));
        std::copy(t, t + 20, out.text);
      }
    });
    return {f.text, 20};
  }

 private:
  Deckkind kind_;
  Axismemo<Coordfield, entries> memo_;
};
// The node card list of both decks, the coordinates given as their fields.
const Fmtplan& nodeplan() { return fmtplan("(i8,i5,3a20,i5)"); }

// One node card of either deck, appended to text (a group's lines, or the
// buffer of a chunk, which keeps the card made before it in last).
template <class Text, int entries>
void nodecard(Text& text, const Fmtplan& plan, Coordfields<entries>& fields, hxint number, hxint tc, double x,
              double y, double z, hxint rc, Fmtcard* last = nullptr) {
  const Fmtval items[] = {number, tc, fields.at(0, x), fields.at(1, y), fields.at(2, z), rc};
  if constexpr (std::is_same_v<Text, Textbuf>) {
    if (last != nullptr) return fmttextto(text, plan, items, *last);
  }
  fmttextto(text, plan, items);
}
void nodecard(Cardgroup& g, Deckkind kind, hxint number, hxint tc, double x, double y, double z, hxint rc) {
  Coordfields<1> fields(kind);
  nodecard(g.tail(), nodeplan(), fields, number, tc, x, y, z, rc);
  ++g.cards;
}

// The cards of a large group in chunks of this many items: each chunk's
// text (about a sixth of a megabyte) is made on a work thread and goes to
// the deck as it stands. Small enough that a block of 50^3 cells gives
// each group's chunks to seven threads (core/parchunks' slotthreads).
constexpr hxint cardchunk = 2048;

}  // namespace

hxint nodecode(hxint word, int first) {
  static constexpr hxint table[8] = {0, 3, 2, 5, 1, 6, 4, 7};
  const hxint a = ((word >> (3 * first)) & 7) != 0 ? 1 : 0;
  const hxint b = ((word >> (3 * (first + 1))) & 7) != 0 ? 1 : 0;
  const hxint c = ((word >> (3 * (first + 2))) & 7) != 0 ? 1 : 0;
  return table[4 * a + 2 * b + c];
}

hxint orientcount(const Mergedmesh& mesh) {
  hxint n = 0;
  eachbeam(mesh, [&](const Beamrec& b) { n += live(b) && pointoriented(b) ? 1 : 0; });
  return n;
}

Decknodes decknumbering(const Mergedmesh& mesh) {
  Decknodes num;
  num.distinct = mesh.nodes.nmerged;
  const Mergedfail& f = mesh.fail;
  for (hxint g = 1; g <= f.ngroups(); ++g) {
    const hxint parent = f.word(g, 1), n = f.word(g, 2), at = f.word(g, 3);
    if (parent < 1 || parent > num.distinct || n <= 0) continue;
    for (hxint k = 0; k < n; ++k) {
      const hxint c = f.listed(at + k);
      if (c > num.distinct) num.copies.emplace_back(c, parent);
    }
  }
  // Cards go by number, whatever order the definitions gave them.
  std::sort(num.copies.begin(), num.copies.end());
  num.copies.erase(std::unique(num.copies.begin(), num.copies.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   num.copies.end());
  num.orient = orientcount(mesh);
  return num;
}

Cardgroup d3nodecards(const Mergedmesh& mesh, const Decknodes& num, const Slideplanes& s, Deckkind kind) {
  Cardgroup g;
  g.add(headingfor(kind,
                   "('*',/,'*--------------------------',' NODE "
                   "DEFINITIONS ','--------------------------*',/,'*')"),
        {});
  commentlines(g, 2, 0, kind);
  // Card m for deck number m, from the node that stands for it, made as
  // the deck is written; the chunks on the work threads unless symmetry
  // planes may code the nodes.
  g.blocks.push_back(Cardgroup::Block{g.lines.size(), {}, [&mesh, num, s, kind] {
    const Mergednodes& nd = mesh.nodes;
    const Fmtplan& plan = nodeplan();
    const hxint chunks = (num.distinct + cardchunk - 1) / cardchunk;
    // With no symmetry plane a node's code is its own (slidecode's answer).
    const bool planes = symmplane(1) != 0;
    const hxint threads = planes ? 1 : slotthreads(chunks, workthreads());
    // A slot keeps its coordinate fields from chunk to chunk.
    struct Nodeslot {
      Textbuf text;
      std::unique_ptr<Coordfields<>> fields;
      Fmtcard last;  // the card made last (a block's nodes step their numbers by one)
    };
    orderedchunks<Nodeslot>(
        chunks, threads,
        [&](hxint q, Nodeslot& slot) {
          if (!slot.fields) slot.fields = std::make_unique<Coordfields<>>(kind);
          Textbuf& text = slot.text;
          text.clear();
          const hxint from = q * cardchunk + 1, to = std::min(num.distinct, from + cardchunk - 1);
          for (hxint m = from; m <= to; ++m) {
            const hxint w = nd.code(m);
            const auto [x, y, z] = nodeat(nd, m);
            // A node's own sliding constraint names its card; any other the
            // symmetry plane it lies on.
            const hxint own =
                m <= static_cast<hxint>(s.nodecard.size()) ? s.nodecard[static_cast<std::size_t>(m - 1)] : 0;
            const hxint tc = own > 0 ? 7 + own : planes ? slidecode(s, kind, x, y, z, nodecode(w, 0)) : nodecode(w, 0);
            nodecard(text, plan, *slot.fields, m, tc, x, y, z, nodecode(w, 3), &slot.last);
          }
        },
        [](hxint, Nodeslot& slot) { decktextput(slot.text.text()); });
  }});
  g.cards += std::max<hxint>(num.distinct, 0);
  return g;
}

Cardgroup d3dupnodes(const Mergedmesh& mesh, const Decknodes& num, const Slideplanes& s, Deckkind kind) {
  Cardgroup g;
  const Mergednodes& nd = mesh.nodes;
  Warnlimit lost;
  for (const auto& [number, parent] : num.copies) {
    const hxint w = nd.code(parent);
    const auto [x, y, z] = nodeat(nd, parent);
    const hxint tc = nodecode(w, 0), code = slidecode(s, kind, x, y, z, tc);
    if (kind == Deckkind::dyna3d && code > 7 && tc != 0)
      lost.warn(" warning - displacement constrainst for node " + msgi(nd.first(parent), 6) +
                " lost to symmetry plane");
    nodecard(g, kind, number, code, x, y, z, nodecode(w, 3));
  }
  lost.close(" warning - there were " + msgi(lost.count(), 6) +
             " displacement constraints of copied nodes lost to symmetry planes");
  return g;
}

Cardgroup d3orientnodes(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind) {
  Cardgroup g;
  const hxint base = num.distinct + static_cast<hxint>(num.copies.size());
  hxint k = 0;
  eachbeam(mesh, [&](const Beamrec& b) {
    if (!live(b) || !pointoriented(b)) return;
    nodecard(g, kind, base + ++k, 7, b.r(18), b.r(19), b.r(20), 7);
  });
  return g;
}

namespace {


// The coordinates of a brick's nodes by their slots: a node at the first
// slot that holds it.
struct Slotcorners final : Nodexyz {
  Slotcorners(const hxint* n, const double* xs, const double* ys, const double* zs) : nodes(n), x(xs), y(ys), z(zs) {}
  void at(hxint node, double p[3]) const override {
    const auto k = static_cast<std::size_t>(std::find(nodes, nodes + 8, node) - nodes) % 8;
    p[0] = x[k], p[1] = y[k], p[2] = z[k];
  }
  const hxint* nodes;
  const double *x, *y, *z;
};

double jacin(const int order[8], const double x[8], const double y[8], const double z[8]) {
  double a[8], b[8], c[8];
  for (int k = 0; k < 8; ++k) {
    a[k] = x[order[k]];
    b[k] = y[order[k]];
    c[k] = z[order[k]];
  }
  return hexcentrejac(a, b, c);
}

}  // namespace

namespace {

// The form of a brick of deck numbers nodes, from its numbers alone: the
// slots where a new number first occurs (distinct of them), the row of
// hexrows that places a wedge or a seven-node brick (-1 for none), and the
// code d3solidshape gives it (0: no regular form).
struct Solidform {
  int firsts[8];
  int distinct = 0;
  int row = -1;
  int code = 0;
};
Solidform solidform(int mode, const hxint nodes[8], Deckkind kind) {
  Solidform f;
  // Most bricks have eight distinct nodes.
  const bool repeated = !eightdistinct(nodes);
  if (!repeated) {
    for (int k = 0; k < 8; ++k) f.firsts[k] = k;
    f.distinct = 8;
    f.code = 8;
    return f;
  }
  for (int k = 0; k < 8; ++k) {
    bool seen = false;
    for (int j = 0; j < k; ++j) seen = seen || nodes[j] == nodes[k];
    if (!seen) f.firsts[f.distinct++] = k;
  }
  const int distinct = f.distinct;
  if (mode == 1 && distinct < 8 && kind == Deckkind::lsfixed) return f;
  if (distinct == 8 || (mode == 1 && distinct < 8) || distinct == 4) {
    f.code = distinct;
    return f;
  }
  if (distinct == 7 || distinct == 6) {
    for (int r = 0; r < 24; ++r) {
      const int* t = hexrows[r];
      const bool match = distinct == 7 ? nodes[t[6] - 1] == nodes[t[7] - 1]
                                       : nodes[t[2] - 1] == nodes[t[6] - 1] && nodes[t[3] - 1] == nodes[t[7] - 1];
      if (!match) continue;
      f.row = r;
      f.code = distinct;
      return f;
    }
  }
  return f;
}

}  // namespace

int d3solidshape(int mode, const hxint nodes[8], const double x[8], const double y[8], const double z[8], int perm[8],
                 Deckkind kind) {
  for (int k = 0; k < 8; ++k) perm[k] = k;
  const Solidform form = solidform(mode, nodes, kind);
  const int distinct = form.distinct;
  if (mode == 0 && distinct == 5) {
    // A pyramid has no form of its own here (its card is said to be
    // degenerate), but it is written base first and apex last, turned
    // where it came inside out.
    const Slotcorners xyz(nodes, x, y, z);
    bool turned = false;
    return pyramidslots(xyz, nodes, perm, turned) ? 5 : 0;
  }
  if (form.code == 0) return 0;
  if (distinct == 8 || (mode == 1 && distinct < 8)) {
    // The brick in its own order: its Jacobian from the coordinates as they stand.
    if (hexcentrejac(x, y, z) < 0.0) {
      constexpr int swapped[8] = {4, 5, 6, 7, 0, 1, 2, 3};
      std::copy(swapped, swapped + 8, perm);
    }
    return distinct;
  }
  if (distinct == 7 || distinct == 6) {
    int t[8];
    for (int k = 0; k < 8; ++k) t[k] = hexrows[form.row][k] - 1;
    const bool negative = jacin(t, x, y, z) < 0.0;
    if (distinct == 7) {
      const int pos[8] = {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]};
      const int neg[8] = {t[1], t[0], t[3], t[2], t[5], t[4], t[6], t[7]};
      std::copy(negative ? neg : pos, (negative ? neg : pos) + 8, perm);
    } else {
      // A wedge of both decks: its base the row's face 1-2-6-5, its ridge
      // T3-T4 over the base's edges 1-2 and 3-4, which its triangles
      // T2-T6-T3 and T5-T1-T4 close.
      const int pos[8] = {t[5], t[1], t[0], t[4], t[2], t[2], t[3], t[3]};
      const int neg[8] = {t[1], t[5], t[4], t[0], t[2], t[2], t[3], t[3]};
      std::copy(negative ? neg : pos, (negative ? neg : pos) + 8, perm);
    }
    return distinct;
  }
  if (distinct == 4) {
    int d[4] = {form.firsts[0], form.firsts[1], form.firsts[2], form.firsts[3]};
    const double a[3] = {x[d[2]] - x[d[1]], y[d[2]] - y[d[1]], z[d[2]] - z[d[1]]};
    const double b[3] = {x[d[0]] - x[d[1]], y[d[0]] - y[d[1]], z[d[0]] - z[d[1]]};
    const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double e[3] = {x[d[3]] - x[d[1]], y[d[3]] - y[d[1]], z[d[3]] - z[d[1]]};
    if (e[0] * n[0] + e[1] * n[1] + e[2] * n[2] < 0.0) std::swap(d[1], d[2]);
    const int order[8] = {d[0], d[1], d[2], d[3], d[3], d[3], d[3], d[3]};
    std::copy(order, order + 8, perm);
    return 4;
  }
  return 0;
}

namespace {

// What a chunk of the solid section's records holds: its cards, and the
// warnings they raise (each by its card's place among the chunk's cards).
struct Solidcount {
  hxint cards = 0;
  std::vector<std::pair<hxint, int>> warnings;  // (card from 1, kind: 0 degenerate, 1 incorrect material)
};

// The element class of every material number (0 for one out of range, as
// the view answers), read once for the records of a section.
class Matclasses {
 public:
  explicit Matclasses(const Mergedmats& mats) {
    cls_.resize(static_cast<std::size_t>(std::max<hxint>(mats.count, 0)) + 1, 0);
    for (hxint m = 1; m <= mats.count; ++m) cls_[static_cast<std::size_t>(m)] = mats.elclass(m);
  }
  hxint of(hxint m) const {
    return static_cast<std::uint64_t>(m) < cls_.size() ? cls_[static_cast<std::size_t>(m)] : 0;
  }

 private:
  std::vector<hxint> cls_;
};

// Whether a brick record has a card in the section of mode.
bool insection(const Matclasses& cls, const Brick8& b, int mode) {
  if (b.mat <= 0 || b.nodes[0] == 0) return false;
  return (cls.of(b.mat) == matclass::tshell ? 1 : 0) == mode;
}

// The deck numbers of a brick's nodes.
void decknodes(const Mergednodes& nd, const Brick8& b, hxint deck[8]) {
  for (int s = 0; s < 8; ++s) deck[s] = nd.merged(b.nodes[s]);
}

// Records whose merged numbers are asked for early in a pass over a chunk
// (the reads then do not wait on memory).
constexpr std::size_t ahead = 8;
void prefetchahead(const Mergednodes& nd, const std::vector<Brick8>& recs, std::size_t i) {
  if (i + ahead >= recs.size()) return;
  const hxint* const next = recs[i + ahead].nodes;
  for (int v = 0; v < 8; ++v) nd.prefetch(next[v]);
}

// Records r0 on of chunk q of the brick file (of total) into recs.
void chunkrecs(const Mergedmesh& mesh, hxint q, hxint total, std::vector<Brick8>& recs) {
  const hxint r0 = q * cardchunk + 1, n = std::min(cardchunk, total - r0 + 1);
  recs.resize(static_cast<std::size_t>(n));
  mesh.bricks8(r0, n, recs.data());
}

}  // namespace

Cardgroup d3solids(const Mergedmesh& mesh, int mode, Deckkind kind) {
  // The thick-shell section holds the bricks of thick-shell materials only:
  // with none among the materials its records are not read.
  if (mode == 1) {
    bool any = false;
    for (hxint m = 1; m <= mesh.mats.count && !any; ++m) any = mesh.mats.elclass(m) == matclass::tshell;
    if (!any) return {};
  }
  Cardgroup cards;
  const Mergednodes& nd = mesh.nodes;
  const auto cls = std::make_shared<const Matclasses>(mesh.mats);
  // The cards of chunk q of the records number on from those of the
  // chunks before it: the records counted first, chunk by chunk, with the
  // warnings they raise (which depend on the node numbers alone), so that
  // the warnings print here, in their place among the deck's messages,
  // and the cards are made as the deck is written. Each thread counts a
  // run of chunks in one buffer of records.
  const hxint total = mesh.counts.brick8recs;
  const hxint chunks = (total + cardchunk - 1) / cardchunk;
  const hxint threads = slotthreads(chunks, workthreads());
  std::vector<Solidcount> counted(static_cast<std::size_t>(chunks));
  const hxint share = std::max<hxint>((chunks + 4 * threads - 1) / (4 * threads), 1);
  spanchunks(chunks, share, threads, [&](hxint from, hxint to) {
    std::vector<Brick8> recs;
    for (hxint q = from; q < to; ++q) {
      chunkrecs(mesh, q, total, recs);
      Solidcount& c = counted[static_cast<std::size_t>(q)];
      for (std::size_t i = 0; i < recs.size(); ++i) {
        prefetchahead(nd, recs, i);
        const Brick8& b = recs[i];
        if (!insection(*cls, b, mode)) continue;
        ++c.cards;
        hxint deck[8];
        decknodes(nd, b, deck);
        if (solidform(mode, deck, kind).code == 0) c.warnings.emplace_back(c.cards, 0);
        if (cls->of(b.mat) != mode) c.warnings.emplace_back(c.cards, 1);
      }
    }
  });
  std::vector<hxint> before(static_cast<std::size_t>(chunks) + 1, 0);
  Warnlimit bad;
  for (std::size_t q = 0; q < counted.size(); ++q) {
    for (const auto& [card, what] : counted[q].warnings) {
      const std::string number = fmti(before[q] + card, 8);
      if (what == 0)
        bad.warn(mode == 0 ? " warning - solid element number " + number + " is degenerate"
                           : " warning - 8-node shell  element number " + number + " is degenerate");
      else
        bad.warn(std::string(mode == 0 ? " warning - solid element number " : " warning - thick shell element number ") +
                 number + " has incorrect material");
    }
    before[q + 1] = before[q] + counted[q].cards;
  }
  cards.cards = before.back();
  if (cards.cards > 0) {
    // The cards of chunk q, made as the deck is written, each in the room
    // at the end of its chunk's text.
    cards.blocks.push_back(Cardgroup::Block{0, {}, [&mesh, mode, kind, cls, before = std::move(before), chunks, threads] {
      const Mergednodes& nd = mesh.nodes;
      const Fmtplan& plan = fmtplan("(i8,i5,8i8)");
      const hxint total = mesh.counts.brick8recs;
      struct Chunk {
        std::vector<Brick8> recs;
        Textbuf text;
        Intcard last;  // the card made last (a block's bricks step their numbers by one)
      };
      orderedchunks<Chunk>(
          chunks, threads,
          [&](hxint q, Chunk& k) {
            chunkrecs(mesh, q, total, k.recs);
            k.text.clear();
            hxint number = before[static_cast<std::size_t>(q)];
            for (std::size_t i = 0; i < k.recs.size(); ++i) {
              prefetchahead(nd, k.recs, i);
              const Brick8& b = k.recs[i];
              if (!insection(*cls, b, mode)) continue;
              ++number;
              hxint deck[8];
              double x[8], y[8], z[8];
              decknodes(nd, b, deck);
              for (int s = 0; s < 8; ++s) {
                const Deckxyz c = nodeat(nd, deck[s]);
                x[s] = c.x;
                y[s] = c.y;
                z[s] = c.z;
              }
              int perm[8];
              const int code = d3solidshape(mode, deck, x, y, z, perm, kind);
              hxint card[10] = {number, b.mat};
              for (int s = 0; s < 8; ++s) card[2 + s] = deck[code > 0 ? perm[s] : s];
              fmtintsto(k.text, plan, card, k.last);
            }
          },
          [](hxint, Chunk& k) { decktextput(k.text.text()); });
    }});
  }
  Cardgroup g;
  if (cards.cards > 0) {
    g.add(headingfor(kind, mode == 0 ? "('*',/,'*------------------',' ELEMENT CARDS FOR "
                                       "SOLID ELEMENTS ','------------------*',/,'*')"
                                     : "('*',/,'*-----------',' ELEMENT CARDS FOR 8-NODE "
                                       "SOLID SHELL ELEMENTS ','------------*',/,'*')"),
          {});
    commentlines(g, mode == 0 ? 3 : 6, 0, kind);
  }
  g.add(std::move(cards));
  bad.close(" There are " + msgi(bad.count(), 8) +
               (mode == 0 ? " bad solid element conditions" : " bad thick shell element conditions"));
  return g;
}

namespace {

// A chunk of the shell section: its records (17 words each), its cards as
// text and, in order, the warnings they raise (those that count towards
// the section's cap marked so).
struct Shellchunk {
  std::vector<hxint> recs;
  std::string text;
  std::vector<std::pair<bool, std::string>> warnings;
  std::vector<hxint> thickless;  // the materials of its shells of no thickness
};
constexpr hxint face4words = 17;

// Records of chunk q of the 4-node face file into recs: their count.
hxint face4chunk(const Mergedmesh& mesh, hxint q, std::vector<hxint>& recs) {
  const hxint r0 = q * cardchunk + 1, n = std::min(cardchunk, mesh.counts.face4recs - r0 + 1);
  recs.resize(static_cast<std::size_t>(n * face4words));
  mesh.faces4(r0, n, recs.data());
  return n;
}
// Whether a face record is a shell of the section.
bool shellcard(const hxint* rec) { return rec[Fc4w::mat] > 0 && rec[Fc4w::kind] != -1; }

}  // namespace

Cardgroup d3shells(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  if (mesh.counts.nshell4 <= 0) return g;
  g.add(headingfor(kind,
                   "('*',/,'*----------------',' ELEMENT CARDS FOR SHELL "
                   "ELEMENTS ','-----------------*',/,'*')"),
        {});
  commentlines(g, 5, 0, kind);
  // The cards of chunk q number on from those of the chunks before it:
  // the records counted first, chunk by chunk; the chunks are then made on
  // the work threads, their warnings printed as each is taken, in order.
  const hxint chunks = (mesh.counts.face4recs + cardchunk - 1) / cardchunk;
  const hxint threads = slotthreads(chunks, workthreads());
  std::vector<hxint> before(static_cast<std::size_t>(chunks) + 1, 0);
  spanchunks(chunks, 1, threads, [&](hxint q, hxint) {
    std::vector<hxint> recs;
    const hxint n = face4chunk(mesh, q, recs);
    hxint c = 0;
    for (hxint r = 0; r < n; ++r) c += shellcard(recs.data() + r * face4words) ? 1 : 0;
    before[static_cast<std::size_t>(q) + 1] = c;
  });
  for (std::size_t q = 1; q < before.size(); ++q) before[q] += before[q - 1];
  const Fmtplan& plan = fmtplan("(i8,i5,4i8,/,4a10)");
  Warnlimit bad;
  Nosection thickless = Nosection::shells("their section and element cards give a thickness of 0.0");
  orderedchunks<Shellchunk>(
      chunks, threads,
      [&](hxint q, Shellchunk& k) {
        const hxint count = face4chunk(mesh, q, k.recs);
        k.text.clear();
        k.text.reserve(static_cast<std::size_t>(count) * 80);
        k.warnings.clear();
        k.thickless.clear();
        hxint number = before[static_cast<std::size_t>(q)];
        for (hxint r = 0; r < count; ++r) {
          const hxint* const rec = k.recs.data() + r * face4words;
          if (!shellcard(rec)) continue;
          ++number;
          hxint n[4];
          double t[4];
          for (int j = 0; j < 4; ++j) {
            n[j] = mesh.nodes.merged(rec[Fc4w::nodes + j]);
            t[j] = std::bit_cast<double>(rec[Fc4w::thick + j]);
          }
          mesh.fail.facenodesub(n);
          hxint distinct = 1;
          if (n[1] != n[0]) ++distinct;
          if (n[2] != n[0] && n[2] != n[1]) ++distinct;
          if (n[3] != n[0] && n[3] != n[1] && n[3] != n[2]) ++distinct;
          if (distinct == 3) {
            int s = -1;
            if (n[0] == n[1]) s = 1;
            if (n[1] == n[2]) s = 0;
            if (n[3] == n[0]) s = 2;
            if (s < 0 && n[2] != n[3]) {
              k.warnings.emplace_back(false, " warning - shell element " + msgi(number, 8) + " is degenerate");
            } else if (s >= 0) {
              // The value at position i goes to position ((s + i) mod 4) + 1.
              hxint m[4];
              double u[4];
              for (int i = 1; i <= 4; ++i) {
                m[(s + i) % 4] = n[i - 1];
                u[(s + i) % 4] = t[i - 1];
              }
              std::copy(m, m + 4, n);
              std::copy(u, u + 4, t);
            }
          } else if (distinct < 3) {
            k.warnings.emplace_back(true, " warning - shell element " + msgi(number, 8) + " is degenerate");
          }
          if (mesh.mats.elclass(rec[Fc4w::mat]) != matclass::shell)
            k.warnings.emplace_back(true, " warning - shell element " + msgi(number, 8) + " has incorrect material");
          // Neither the card nor its material's section gives a thickness (a
          // material of no definition, or of another class, is said apart).
          if (nothickness(t) && (k.thickless.empty() || k.thickless.back() != rec[Fc4w::mat]) &&
              mesh.mats.header(rec[Fc4w::mat], Matint::model) >= 1 &&
              mesh.mats.elclass(rec[Fc4w::mat]) == matclass::shell && !sectionthick(mesh.mats, rec[Fc4w::mat]))
            k.thickless.push_back(rec[Fc4w::mat]);
          // The thicknesses as the deck's formatter writes them (1PE10.3,
          // realfmt10), kept to the figures their fields hold.
          char f[4][11] = {};
          for (int j = 0; j < 4; ++j) {
            if (kind == Deckkind::dyna3d) putpe(f[j], t[j], 10, 3);
            else realfmt10(f[j], t[j]);
            keepreal(f[j], 10, t[j], "shell");
          }
          const Fmtval items[] = {number,
                                  rec[Fc4w::mat],
                                  n[0],
                                  n[1],
                                  n[2],
                                  n[3],
                                  std::string_view(f[0], 10),
                                  std::string_view(f[1], 10),
                                  std::string_view(f[2], 10),
                                  std::string_view(f[3], 10)};
          fmttextto(k.text, plan, items);
        }
      },
      [&](hxint, Shellchunk& k) {
        for (const auto& [capped, text] : k.warnings) {
          if (capped)
            bad.warn(text);
          else
            putmsgtext(text);
        }
        for (const hxint m : k.thickless) thickless.add(m);
        if (!k.text.empty()) g.blocks.push_back(Cardgroup::Block{g.lines.size(), std::move(k.text), {}});
      });
  g.cards += before.back();
  bad.close(" there are " + msgi(bad.count(), 8) + " bad shell element conditions");
  thickless.close();
  return g;
}

Cardgroup d3beams(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind) {
  Cardgroup g;
  const Outcode code = kind == Deckkind::dyna3d ? Outcode::dyna3d : Outcode::lsdyna_fixed;
  sectionsbegin(code);
  if (mesh.counts.nbeam2 <= 0) return g;
  g.add(headingfor(kind,
                   "('*',/,'*-----------------',' ELEMENT CARDS FOR BEAM "
                   "ELEMENTS ','------------------*',/,'*')"),
        {});
  commentlines(g, 4, 0, kind);
  Warnlimit bad;
  // The beams of no section values: by their section definition, else by
  // their material.
  Nosection bsdless = Nosection::beamsections(kind == Deckkind::dyna3d ? "DYNA3D" : "LS-DYNA fixed format");
  Nosection matless = Nosection::beams("their section and element cards give a section of 0.0");
  const hxint base = num.distinct + static_cast<hxint>(num.copies.size());
  hxint oriented = 0;
  // The beams whose given section values their cards leave out: of the
  // thickness formulations, written with none (those of a defined beam
  // material said above by their section or material), and trusses.
  hxint noneleft = 0, inertiasleft = 0;
  const hxint sections = mesh.nbeamsections;
  const Fmtplan& plan = fmtplan(kind == Deckkind::dyna3d ? "(1p,i8,i5,3i8,5a8)" : "(i8,i5,3i8,5a8)");
  eachbeam(mesh, [&](const Beamrec& b) {
    if (!live(b)) return;
    const hxint number = ++g.cards;
    const hxint m = b.i(4);
    const hxint n1 = mesh.nodes.merged(b.i(1)), n2 = mesh.nodes.merged(b.i(2));
    hxint n3 = b.i(3) > 0 ? mesh.nodes.merged(b.i(3)) : 0;
    if (n1 == n2) bad.warn(" warning - beam element " + msgi(number, 8) + " is degenerate");
    if (mesh.mats.elclass(m) != matclass::beam)
      bad.warn(" warning - beam element " + msgi(number, 8) + " has incorrect material");
    if (b.i(3) == 0) {
      if (pointoriented(b))
        n3 = base + ++oriented;
      else
        bad.warn(" warning - beam element " + msgi(number, 8) + " has no orientation node");
    }
    const double v = mesh.mats.paramword(m, 120);
    hxint f = 1;
    if (kind == Deckkind::dyna3d) {
      f = kwhalfup(v);
      if (f != 2 && f != 3) f = 1;
    } else if (v >= 0.0 && v <= 100.0) {
      f = std::lround(v);
      if (f < 1 || f > 9 || f == 7 || f == 8) f = 1;
    }
    const hxint d = b.i(22) >= 1 && b.i(22) <= sections ? b.i(22) : 0;
    auto mean = [&](hxint w1, hxint w2, bool shear, double& out) {
      if (d == 0) return;
      const double p = mesh.beamsection(d, w1), q = mesh.beamsection(d, w2);
      if (shear ? (given(p) && given(q)) : (p > 0.0 && q > 0.0 && given(p) && given(q))) out = 0.5 * (p + q);
    };
    // At most five reals after the five integers, no allocation a card.
    double vals[5];
    std::size_t nvals = 0;
    const bool thick = f == 1 || (kind == Deckkind::lsfixed && (f == 4 || f == 5 || f == 9));
    const bool resultant = f == 2 || (kind == Deckkind::lsfixed && f == 6);
    if (thick) {
      for (hxint k = 0; k < 4; ++k) {
        double t = b.r(5 + k);
        if (t <= 0.0 && d > 0) t = mesh.beamsection(d, 1 + k);
        vals[nvals++] = t;
      }
    } else if (resultant) {
      double area = b.r(26), shear = b.r(27), iss = b.r(28), itt = b.r(29), irr = b.r(30);
      if (area <= 0.0) mean(32, 33, false, area);
      if (shear <= 0.0) mean(37, 38, true, shear);
      const bool nastran = d > 0 && nastransection(mesh, d);
      if (iss <= 0.0) mean(nastran ? 26 : 24, nastran ? 27 : 25, false, iss);
      if (itt <= 0.0) mean(nastran ? 24 : 26, nastran ? 25 : 27, false, itt);
      if (irr <= 0.0) mean(28, 29, false, irr);
      const double dyna[5] = {area, shear, iss, itt, irr}, ls[5] = {area, iss, itt, irr, shear};
      std::copy(kind == Deckkind::dyna3d ? dyna : ls, (kind == Deckkind::dyna3d ? dyna : ls) + 5, vals);
      nvals = 5;
    } else {
      double area = b.r(26);
      if (area <= 0.0) mean(32, 33, false, area);
      vals[nvals++] = area;
    }
    // Neither the card, its section definition nor its material's section
    // gives a value (a material of no definition, or of another class, is
    // said apart).
    const bool none = std::none_of(vals, vals + nvals, [](double x) { return x > 0.0; }) && !sectionthick(mesh.mats, m);
    const bool defined = mesh.mats.header(m, Matint::model) >= 1 && mesh.mats.elclass(m) == matclass::beam;
    if (none && defined) {
      if (d > 0) bsdless.add(d);
      else matless.add(m);
    }
    bool named = false;
    if (!resultant) {
      const double own[5] = {b.r(26), b.r(27), b.r(28), b.r(29), b.r(30)};
      const Sectiongiven given = sectiongivens(mesh, d, own);
      named = thick && none && !defined && (given.area || given.rest);
      if (named) ++noneleft;
      if (!thick && given.rest) ++inertiasleft;
    }
    // (The fixed-format deck writes a standard shape as an integration
    // rule of its beams.)
    sectionwritten(d, std::any_of(vals, vals + nvals, [](double x) { return x > 0.0; }) ||
                          (kind == Deckkind::lsfixed && d > 0 && sectionshape(mesh, d) != 0),
                   named);
    char texts[5][9] = {};
    Fmtval items[10] = {number, m, n1, n2, n3, 0, 0, 0, 0, 0};
    for (std::size_t k = 0; k < nvals; ++k) {
      const double v = vals[k] < 0.0 ? 0.0 : vals[k];
      realfmt8(texts[k], v);
      keepreal(texts[k], 8, v, "beam");
      items[5 + k] = std::string_view(texts[k], 8);
    }
    fmttextto(g.tail(), plan, std::span<const Fmtval>(items, 5 + nvals));
  });
  bad.close(" there are " + msgi(bad.count(), 8) + " bad beam element conditions");
  bsdless.close();
  matless.close();
  sectionsleft(code, noneleft, inertiasleft);
  return g;
}

}  // namespace hx
