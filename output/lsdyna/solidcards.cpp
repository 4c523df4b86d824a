// The solid element cards: see solidcards.h.
#include "output/lsdyna/solidcards.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/lsdyna/kwdeck.h"
#include "output/writers.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Coordinates of a merged node through the output order list of the deck
// being written.
struct Mergedxyz final : Nodexyz {
  void at(hxint m, double p[3]) const override {
    const hxint i = m >= 1 && m < static_cast<hxint>(order.size()) ? order[static_cast<std::size_t>(m)] : 0;
    for (int a = 0; a < 3; ++a) p[a] = i > 0 ? nodes.coord(i, a) : 0.0;
  }
  const std::vector<hxint>& order = output::kwstate.order;
  const Mergednodes& nodes = deckmesh().nodes;
};

// A message of the solid group kept for its turn: the brick (its ordinal)
// is degenerate or has an incorrect material, or a number of its card does
// not fit the 8 columns of the fixed layout.
enum class Brickmsg { degenerate, material, toowide };
struct Brickevent {
  Brickmsg what;
  hxint ordinal;
};

// The fixed 10I8 layout of the 20-node cards; a number too wide for its 8
// columns, field (its name), refuses the deck (deckint), never cut.
bool fixedfields(std::string& line, hxint v, std::string_view field) {
  return deckint(v, 8, field, "the *ELEMENT_SOLID cards") && intfield(line, v, 8);
}

// The identifier and material of the free 8-node cards, kept from card to
// card (the nodes of consecutive bricks step by a layer of the node order,
// not by one).
// The texts of node numbers met lately are kept too, in slots by a hash of
// the number: a brick shares a face with the one before it, and another
// with one of the row before it, so that of its four bottom nodes mostly
// one is new; the slots hold more than a row of a block's bricks.
struct Bricktexts {
  Intrun id, mat;
  struct Nodeword {
    hxint v = -1;
    std::uint64_t word = 0;  // 0: no text kept (putintword gave none)
  };
  static constexpr int wordbits = 10;
  Nodeword words[1 << wordbits];
  // Puts v's text at q as putintword does.
  char* put(char* q, hxint v, std::uint64_t& word, int& len) {
    Nodeword& s = words[(static_cast<std::uint64_t>(v) * 0x9e3779b97f4a7c15ull) >> (64 - wordbits)];
    if (s.v == v && s.word != 0) {
      // The bytes past the digits are zero, the digits are not.
      word = s.word;
      len = (71 - std::countl_zero(word)) >> 3;
      std::memcpy(q, &word, 8);
      return q + len;
    }
    q = putintword(q, v, word, len);
    s = {v, len > 0 ? word : 0};
    return q;
  }
};

// The deck identifier of merged node m, in a card writer's hands: the
// offset and the number unless excluded parts keep theirs. Both are read
// once, before a card's text is stored (a store of a character could reach
// anything, so each would be read again at every node).
// Plain: no excluded parts, the identifier is the offset and the number
// (the card writers' common case, compiled on its own).
template <bool plain>
struct Nodeids {
  hxint offset = kindoffset(Idkind::node);
  hxint operator()(hxint m) const { return plain ? offset + m : deckid(Idkind::node, m); }
};

// The free text of an 8-node card at q; its end is returned.
template <bool plain>
char* freebrick(char* q, Bricktexts& texts, Nodeids<plain> ids, hxint id, hxint mat, const hxint* nodes) {
  q = texts.id.put(q, id);
  *q++ = ',';
  q = texts.mat.put(q, mat);
  // The top nodes of a block's brick are mostly its bottom nodes and
  // one: their texts step from those of the bottom ones.
  hxint bottom[4];
  std::uint64_t word[4] = {};
  int len[4];
#pragma GCC unroll 4
  for (int v = 0; v < 4; ++v) {
    *q++ = ',';
    bottom[v] = ids(nodes[v]);
    q = texts.put(q, bottom[v], word[v], len[v]);
  }
#pragma GCC unroll 4
  for (int v = 0; v < 4; ++v) {
    *q++ = ',';
    const hxint m = ids(nodes[v + 4]);
    if (static_cast<std::uint64_t>(m) - static_cast<std::uint64_t>(bottom[v]) == 1 && stepword(word[v], len[v])) {
      std::memcpy(q, &word[v], 8);
      q += len[v];
    } else {
      q = putint(q, m);
    }
  }
  *q++ = '\n';
  return q;
}

// The 8 columns of a fixed field at q, right-aligned; nullptr when v does
// not fit them.
// A number of the fixed layout in its 8 columns, field (its name) of the
// solid element cards; nullptr where it does not fit, which refuses the
// deck (deckint).
char* fixedfield8(char* q, hxint v, std::string_view field) {
  if (!deckint(v, 8, field, "the *ELEMENT_SOLID cards")) return nullptr;
  char d[introom];
  const std::size_t n = static_cast<std::size_t>(putint(d, v) - d);
  std::memset(q, ' ', 8 - n);
  std::memcpy(q + 8 - n, d, n);
  return q + 8;
}

// An 8-node card in the fixed 10I8 layout at q, which refuses a number too
// wide for its 8 columns (false: the deck is dropped with an error, never
// cut). Out of line: only decks of ten million nodes and more take it.
[[gnu::noinline]] bool fixedbrick(Textbuf& text, char* q, hxint id, hxint mat, const hxint* nodes) {
  const Nodeids<false> ids;
  if ((q = fixedfield8(q, id, "the EID field")) == nullptr || (q = fixedfield8(q, mat, "the PID field")) == nullptr)
    return false;
  for (int v = 0; v < 8; ++v)
    if ((q = fixedfield8(q, ids(nodes[v]), "a node field")) == nullptr) return false;
  *q++ = '\n';
  text.done(q);
  return true;
}

// An 8-node card: free text while the node numbers stay below ten million,
// else the fixed layout (fixedbrick; false where it refuses the deck).
// Inline in the pass of the solids, which makes the card of every brick.
[[gnu::always_inline]] inline bool brickcard(Textbuf& text, Bricktexts& texts, hxint id, hxint mat,
                                             const hxint* nodes, bool fixed) {
  char* q = text.room(256);
  if (fixed) return fixedbrick(text, q, id, mat, nodes);
  text.done(deckmesh().excl.count == 0 ? freebrick(q, texts, Nodeids<true>{}, id, mat, nodes)
                                       : freebrick(q, texts, Nodeids<false>{}, id, mat, nodes));
  return true;
}

bool fixedlayout() { return output::idoffsets.nodes + deckmesh().lastnode >= 10000000; }

hxint classof(hxint m) { return deckmesh().mats.elclass(m); }

// The element class of a material, kept while the bricks keep to one.
struct Classmemo {
  hxint mat = 0, cls = 0;
  bool set = false;
  hxint of(const Mergedmesh& mesh, hxint m) {
    if (!set || m != mat) {
      mat = m;
      cls = mesh.mats.elclass(m);
      set = true;
    }
    return cls;
  }
};

// The part of brick number b (bricks numbered over the parts' ranges).
struct Partwalk {
  const Mergedmesh& m;
  hxint p = 1;
  hxint of(hxint b) {
    const hxint parts = m.nparts();
    while (p < parts && b > m.part(p).lastbrick8) ++p;
    return p;
  }
};

hxint merged(hxint i) { return deckmesh().nodes.merged(i); }

// The centres of a 27-node brick (nodes 21-27 of its 27, the record's words
// 23-29) in the order of LS-DYNA's 27-node brick: the body's, then those of
// its faces 1-2-3-4, 5-6-7-8, 1-2-6-5, 2-3-7-6, 3-4-8-7 and 4-1-5-8 (the
// record's faces 6, 5, 4, 1, 3 and 2).
void h27centres(const hxint* stored, hxint* nd) {
  static constexpr int faces[6] = {6, 5, 4, 1, 3, 2};
  nd[20] = stored[29 - 3];
  for (int k = 0; k < 6; ++k) nd[21 + k] = stored[brickfacecentres[faces[k] - 1] - 3];
}

// Each 20-node brick of a material above 0, in file order, while the deck
// stands: f(ordinal, material, merged nodes (the 27 of a 27-node brick),
// the class brickdegen gives, its nodes out, whether it reversed them); f
// returns false to stop.
// turned counts the bricks that come inside out as the 8-node ones do:
// those that the orientation check of their part (its flags, file order)
// leaves turned the wrong way.
template <class F>
void eachbrick20(const Mergedxyz& xyz, hxint& turned, F&& f) {
  hxint ordinal = 0;
  const Mergedmesh& mesh = deckmesh();
  hxint rec[29];
  double kept = 1.0;
  for (hxint r = 1; r <= mesh.counts.brick20recs && deckstate.failed == 0; ++r) {
    bool inside = false;
    mesh.brick20(r, rec, inside);
    const hxint mat = rec[Br20w::mat];
    if (mat <= 0) continue;
    ++ordinal;
    if (scrcheckturned(rec[Br20w::flags], kept, [&] { return inside ? -1.0 : 1.0; }) != inside) ++turned;
    hxint nd[27];
    for (int q = 0; q < 20; ++q) nd[q] = merged(rec[Br20w::nodes + q]);
    for (int q = 0; q < 7; ++q) nd[20 + q] = merged(rec[22 + q]);
    hxint out[20], flipped = 0;
    const hxint kind = brickdegen(xyz, nd, 2, out, flipped);
    if (!f(ordinal, mat, nd, kind, out, flipped != 0)) return;
  }
}

// One 8-node brick of the solid or thick-shell group: its ordinal in the
// group, the record's number, its part, material and nodes (after the
// orientation check of the element file), and whether the check exchanged
// its layers.
struct Keptbrick {
  hxint ordinal, record, part, mat;
  hxint nodes[8];
  bool swapped;
};
// The thick shells of the deck, kept by the pass of the solids.
std::vector<Keptbrick> keptshells;
// A brick as shapebrick and brickof read it: a kept one, or a record of
// the pass of the solids where it stands.
struct Brickref {
  hxint ordinal, record, mat;
  const hxint* nodes;  // its eight node indices
  bool swapped;
};
Brickref refof(const Keptbrick& b) { return {b.ordinal, b.record, b.mat, b.nodes, b.swapped}; }

// The shapes the bricks were found in: inside out (written turned) and of
// no volume. (Those folded at a corner are counted for every deck after
// its writer, output/deckcheck.)
struct Shapecounts {
  hxint turned = 0;
  hxint flat = 0;
  void add(const Shapecounts& o) {
    turned += o.turned;
    flat += o.flat;
  }
};
// The counts of a group: its bad conditions (warned of, the first ten one by
// one) and its bricks' shapes.
struct Groupcounts {
  Warnlimit bad;
  Shapecounts shapes;
};

// The nodes of a brick of the solids whose merged numbers repeat, in nd,
// put in the order the deck expects: a wedge turned to its form, a
// tetrahedron with its fourth node in the last five places; false where it
// is none of them (degenerate: a pyramid is put in its form all the same),
// or the brick is of the thick shells (mode 1). turned and flat (of no
// volume, not turned) counted.
[[gnu::noinline]] bool shaperepeated(hxint mode, hxint nd[8], Shapecounts& sc) {
  hxint dn[8];
  int d = 0;
  for (int q = 0; q < 8; ++q)
    if (std::find(dn, dn + d, nd[q]) == dn + d) dn[d++] = nd[q];
  if (mode == 0 && (d == 7 || d == 6)) {
    const Hexcase* hc = nullptr;
    for (const Hexcase& h : hexrot()) {
      auto at = [&](int pos) { return nd[h[pos - 1] - 1]; };
      if (d == 7 ? at(7) == at(8) : (at(3) == at(7) && at(4) == at(8))) {
        hc = &h;
        break;
      }
    }
    if (hc == nullptr) return false;
    hxint rn[8];
    for (int q = 0; q < 8; ++q) rn[q] = nd[(*hc)[q] - 1];
    bool none = false;
    const bool pos = nodejac(Mergedxyz{}, rn, none) >= 0.0 || none;
    if (none) ++sc.flat;
    else if (!pos) ++sc.turned;  // a rotation keeps the handedness: this one was inside out
    static constexpr int o7p[8] = {1, 2, 3, 4, 5, 6, 7, 7}, o7n[8] = {2, 1, 4, 3, 6, 5, 7, 7};
    static constexpr int o6p[8] = {6, 2, 1, 5, 3, 3, 4, 4}, o6n[8] = {2, 6, 5, 1, 3, 3, 4, 4};
    const int* o = d == 7 ? (pos ? o7p : o7n) : (pos ? o6p : o6n);
    for (int q = 0; q < 8; ++q) nd[q] = rn[o[q] - 1];
    return true;
  }
  if (mode == 0 && d == 5) {
    // A pyramid: its base first, the apex in the last four places, turned
    // where it came inside out. It is still said to be degenerate, as the
    // deck's forms of a brick name none of five corners.
    bool turned = false;
    if (pyramidnodes(Mergedxyz{}, nd, turned) && turned) ++sc.turned;
    return false;
  }
  if (mode == 0 && d == 4) {
    const Mergedxyz xyz;
    double P[4][3];
    for (int q = 0; q < 4; ++q) xyz.at(dn[q], P[q]);
    const double u[3] = {P[2][0] - P[1][0], P[2][1] - P[1][1], P[2][2] - P[1][2]};
    const double v[3] = {P[0][0] - P[1][0], P[0][1] - P[1][1], P[0][2] - P[1][2]};
    const double w[3] = {P[3][0] - P[1][0], P[3][1] - P[1][1], P[3][2] - P[1][2]};
    const double s = w[0] * (u[1] * v[2] - u[2] * v[1]) + w[1] * (u[2] * v[0] - u[0] * v[2]) +
                     w[2] * (u[0] * v[1] - u[1] * v[0]);
    const hxint bb = s < 0.0 ? dn[2] : dn[1], cc = s < 0.0 ? dn[1] : dn[2];
    const hxint t4[8] = {dn[0], bb, cc, dn[3], dn[3], dn[3], dn[3], dn[3]};
    std::copy(t4, t4 + 8, nd);
    double x[8], y[8], z[8];
    nodecorners(xyz, t4, x, y, z);
    if (hexflat(x, y, z, s)) ++sc.flat;
    return true;
  }
  return false;
}

// The nodes of a brick of the group of mode (0 solids, 1 thick shells) in
// the order the deck expects, with its messages; turned and flat counted. c is the
// element class of its material, run the mesh's standingrun. (Inline in the
// pass of the solids, the degenerate bricks apart.)
[[gnu::always_inline]] inline void shapebrick(hxint mode, const Mergedmesh& mesh, const Brickref& b, hxint c,
                                              hxint run, hxint nd[8], std::vector<Brickevent>& events,
                                              Shapecounts& sc) {
  // The highest node index (from 0, taken unsigned: an index out of range
  // is above every one in range) tells both whether the merged numbers can
  // be read without a test of each index and whether the nodes all stand.
  const Mergednodes& nodes = mesh.nodes;
  std::uint64_t top = 0;
#pragma GCC unroll 8
  for (int q = 0; q < 8; ++q) top = std::max(top, static_cast<std::uint64_t>(b.nodes[q]) - 1);
  if (top < static_cast<std::uint64_t>(nodes.n)) {
#pragma GCC unroll 8
    for (int q = 0; q < 8; ++q) nd[q] = nodes.mergedin(b.nodes[q]);
  } else {
    for (int q = 0; q < 8; ++q) nd[q] = nodes.merged(b.nodes[q]);
  }
  // The distinct nodes: all eight, as nearly always, found by their low
  // 32 bits (eight different ones tell eight different numbers), compared
  // four pairs at a time in vector lanes, or else by one pass of
  // comparisons without a branch or a loop.
  using Lanes = std::uint32_t __attribute__((vector_size(16)));
  const Lanes a = {static_cast<std::uint32_t>(nd[0]), static_cast<std::uint32_t>(nd[1]),
                   static_cast<std::uint32_t>(nd[2]), static_cast<std::uint32_t>(nd[3])};
  const Lanes t = {static_cast<std::uint32_t>(nd[4]), static_cast<std::uint32_t>(nd[5]),
                   static_cast<std::uint32_t>(nd[6]), static_cast<std::uint32_t>(nd[7])};
  // Lane k against lane k + r (mod 4): the 16 pairs of a bottom and a top
  // node with r 0 to 3, the 12 pairs within a face with r 1 and 2.
  auto turn = [](Lanes v, int r) {
    return Lanes{v[r & 3], v[(r + 1) & 3], v[(r + 2) & 3], v[(r + 3) & 3]};
  };
  const Lanes a1 = turn(a, 1), t1 = turn(t, 1), a2 = turn(a, 2), t2 = turn(t, 2);
  const Lanes same = (a == t) | (a == t1) | (a == turn(t, 2)) | (a == turn(t, 3)) | (a == a1) | (t == t1) |
                     (a == a2) | (t == t2);
  const Lanes half = same | turn(same, 2);
  bool repeated = false;
  if ((half[0] | half[1]) != 0) repeated = !eightdistinct(nd);
  bool degen = false;
  if (!repeated) {
    // The gathering measured the brick where its nodes stand for their
    // merged numbers; else it is measured here, through the output order.
    bool known = false, none = false;
    bool measured = output::kwstate.orderisfirst && mesh.turned(b.record, b.nodes, b.swapped, known, none,
                                                             top < static_cast<std::uint64_t>(run));
    if constexpr (HX_WACHECK) {
      // Checked builds measure every brick again: the kept measure must agree
      // (on a brick of about no volume either may find none).
      bool again = false;
      if (known && !none && (nodejac(Mergedxyz{}, nd, again) < 0.0) != measured && !again) {
        std::fprintf(stderr, "brick record %lld: its kept orientation is wrong\n", static_cast<long long>(b.record));
        std::abort();
      }
    }
    if (!known) {
      // Measured as the gathering measures it.
      double x[8], y[8], z[8];
      nodecorners(Mergedxyz{}, nd, x, y, z);
      const std::uint8_t o = hexorient(x, y, z);
      deckorient(b.record, o);  // its fold, for the deck check
      measured = (o & orientturned) != 0;
      none = (o & orientflat) != 0;
    }
    // A brick of no volume has no orientation to mend.
    if (none) {
      ++sc.flat;
    } else {
      if (measured) {
        for (int q = 0; q < 4; ++q) std::swap(nd[q], nd[q + 4]);
        ++sc.turned;
      }
    }
  } else {
    degen = !shaperepeated(mode, nd, sc);
  }
  if (degen) events.push_back({Brickmsg::degenerate, b.ordinal});
  if (mode == 0 ? (c != matclass::brick && c != matclass::tshell) : c != matclass::tshell)
    events.push_back({Brickmsg::material, b.ordinal});
}

// The messages of the group of mode, in their turn.
void brickevents(hxint mode, const std::vector<Brickevent>& events, Groupcounts& g) {
  for (const Brickevent& e : events) {
    // The number refused is said after the writer (deckint).
    if (e.what == Brickmsg::toowide) return;
    if (!g.bad.take()) continue;
    if (e.what == Brickmsg::degenerate)
      g.bad.say(mode == 0 ? " warning - solid element number " + msgi(e.ordinal, 8) + " is degenerate"
                           : " warning - 8-node shell  element number " + msgi(e.ordinal, 8) +
                                 " is degenerate");
    else
      g.bad.say(mode == 0 ? " warning - solid element number " + msgi(e.ordinal, 8) +
                                 " has incorrect material"
                           : " warning - thick shell element number " + msgi(e.ordinal, 8) +
                                 " has incorrect material");
  }
}

// The group's heading, before its first card.
void groupheading(hxint mode) {
  if (mode == 1) {
    kwheading("ELEMENT CARDS FOR 8-NODE SOLID SHELL ELEMENTS ");
    kwcomment(6, -1);
    deckput("*ELEMENT_TSHELL");
  } else {
    kwheading("ELEMENT CARDS FOR SOLID ELEMENTS ");
    kwcomment(3, -1);
    deckput("*ELEMENT_SOLID");
  }
}

// A brick's card into text, its messages into events; false when a number
// does not fit (the message is the last event). c is its material's class,
// run the mesh's standingrun.
bool brickof(hxint mode, const Mergedmesh& mesh, const Brickref& b, hxint c, hxint run, Textbuf& text,
             Bricktexts& texts, std::vector<Brickevent>& events, Shapecounts& sc, bool fixed) {
  hxint nd[8];
  shapebrick(mode, mesh, b, c, run, nd, events, sc);
  // A solid at failure nodes names its own duplicates of them.
  if (mode == 0) mesh.fail.solidnodesub(b.ordinal, nd);
  const Idkind kind = mode == 0 ? Idkind::solid : Idkind::tshell;
  const hxint id = deckid(kind, b.ordinal);
  if (brickcard(text, texts, id, b.mat, nd, fixed)) return true;
  events.push_back({Brickmsg::toowide, id});
  return false;
}

void endgroup(hxint mode, const Groupcounts& g) {
  g.bad.close(mode == 0 ? " There are " + msgi(g.bad.count(), 8) + " bad solid element conditions"
                        : " There are " + msgi(g.bad.count(), 8) + " bad thick shell element conditions");
  // The part build makes every brick right-handed: a turned one is a fault
  // of its input or of the build, never silent.
  if (g.shapes.turned > 0)
    putmsgtext(" warning - " + msgi(g.shapes.turned, 8) + (mode == 0 ? " solid" : " thick shell") +
               " elements were inside out and are written turned");
  // Nor is a brick of no volume, which is written as it stands (said here,
  // not by the deck check after the writer).
  if (g.shapes.flat > 0) {
    putmsgtext(" warning - " + msgi(g.shapes.flat, 8) + (mode == 0 ? " solid" : " thick shell") +
               " elements have zero volume");
    deckflatsaid();
  }
}

// The pass over the 8-node brick file, a chunk of records at a time. What
// a record comes to depends on the records before it: the orientation check
// of the file carries its measure from record to record, and the bricks are
// numbered by their group and counted into parts. A chunk's records are
// counted for either state of the check at its start (Brickrun), and the
// state each chunk starts in (Brickbase) follows from the counts of those
// before it; then the chunk makes its cards from its state.
struct Brickbase {
  hxint number = 0;           // records of positive material before the chunk
  hxint ordinal[2] = {0, 0};  // solids and thick shells numbered before it
  hxint marked = 0;           // records of the thick-shell map before it
  bool negative = false;      // the check's measure at its start is negative
};
struct Brickrun {
  hxint positive = 0;            // records of positive material
  hxint members[2][2] = {};      // [the state at the start][solid, thick shell] of the groups
  hxint marked = 0;              // records of the thick-shell map
  bool reset = false;            // a record measures (or forgets) the check's measure
  bool negative = false;         // the measure after the last such record
};
// Records a chunk: each of the two slots a work thread has holds a chunk's
// records and its text, about 800 kilobytes at this size. The writing of
// the text on the calling thread bounds the group, and solthreads keep up
// with it: with more, the slots would only hold more (the group's memory
// is on the peak of a run) and each hand-over wake a thread that waited.
constexpr hxint brickchunk = 4096;
constexpr hxint solthreads = 8;

struct Brickchunk {
  std::vector<Brick8> recs;
  std::vector<char> swapped;     // by record: the check exchanged its layers
  std::vector<char> resetsign;   // the check's measure decided within the chunk: 0 none, 1 >= 0, 2 < 0
  Textbuf text;
  Bricktexts texts;
  std::vector<Brickevent> events;
  std::vector<Keptbrick> tshells;
  std::vector<hxint> marks;      // thick-shell map bits to set
  std::vector<hxint> mats;       // materials named (each run of one once)
  Shapecounts shapes;
  bool cards = false;            // a card was begun
  bool failed = false;
};

// Reads the records of chunk q (of total) into recs; their number.
std::size_t readchunk(const Mergedmesh& mesh, hxint q, hxint total, std::vector<Brick8>& recs) {
  const hxint r0 = q * brickchunk + 1, n = std::min(brickchunk, total - r0 + 1);
  const auto un = static_cast<std::size_t>(n);
  recs.resize(un);
  mesh.bricks8(r0, n, recs.data());
  return un;
}

// Reads the records of chunk q (of total) into recs, their signs into
// resetsign (as in Brickchunk), and counts them for either state of the
// check at its start; with count false the counts are left (the sweep has
// them), the signs and the check's measure after the chunk found all the same.
Brickrun countchunk(const Mergedmesh& mesh, hxint q, hxint total, std::vector<Brick8>& recs,
                    std::vector<char>& resetsign, bool count = true) {
  const std::size_t un = readchunk(mesh, q, total, recs);
  const Realarr x(mesh.nodes.x.words), y(mesh.nodes.y.words), z(mesh.nodes.z.words);
  resetsign.assign(un, 0);
  Brickrun run;
  Classmemo classes;
  double kept = 1.0;
  for (std::size_t i = 0; i < un; ++i) {
    const Brick8& b = recs[i];
    const hxint check = (b.flags >> 6) & 3;
    const bool flip = br8check(reinterpret_cast<const hxint*>(&b), kept, x, y, z);
    if (check == 1 || check == 2) run.reset = true;
    if (run.reset) resetsign[i] = flip ? 2 : 1;
    if (!count || b.mat <= 0) continue;
    ++run.positive;
    const int t = classes.of(mesh, b.mat) == matclass::tshell ? 1 : 0;
    if (b.nodes[0] > 0) ++run.marked;
    for (int st = 0; st < 2; ++st) {
      const bool f = run.reset ? flip : st == 1;
      if ((f ? b.nodes[4] : b.nodes[0]) != 0) ++run.members[st][t];
    }
  }
  run.negative = kept < 0;
  return run;
}

// The state after a chunk that starts in b and counts r.
Brickbase nextbase(const Brickbase& b, const Brickrun& r) {
  Brickbase next;
  const int st = b.negative ? 1 : 0;
  next.number = b.number + r.positive;
  for (int t = 0; t < 2; ++t) next.ordinal[t] = b.ordinal[t] + r.members[st][t];
  next.marked = b.marked + r.marked;
  next.negative = r.reset ? r.negative : b.negative;
  return next;
}

// The solids, in one pass over the 8-node brick file: the thick shells are
// kept for their group, the thick-shell map made.
void solids8(const Mergedmesh& mesh, Kwdeck& k, bool fixed) {
  keptshells.clear();
  const hxint s = std::max<hxint>(mesh.counts.nbrick8, 1);
  k.tshellmarks.assign(static_cast<std::size_t>((s - 1) / 64 + 1), 0);
  if (mesh.counts.nbrick8 <= 0) return;
  const hxint total = mesh.counts.brick8recs;
  const hxint chunks = (total + brickchunk - 1) / brickchunk;
  // The state each chunk starts from.
  std::vector<Brickbase> bases(static_cast<std::size_t>(chunks + 1));
  (void)hexrot();  // the table made before the threads read it
  Groupcounts g;
  bool first = true;
  // The nodes known to stand; where they are all of them, no brick reads
  // its standing bits.
  const hxint standrun = mesh.standingrun();
  const bool allstand = standrun >= mesh.nodes.n;
  // The identifiers depend on nothing but their numbers unless excluded
  // parts keep theirs.
  const bool parallel = deckmesh().excl.count == 0;
  const hxint threads = parallel ? slotthreads(chunks, std::min(workthreads(), solthreads)) : 1;
  // With several threads every chunk is counted first, in a sweep of its
  // own, and the states follow from the counts before any card is made: a
  // chunk that waited for the counts of those before it would wait for a
  // thread to be woken (costly here) at nearly every chunk. Its records are
  // read twice. One thread (or one chunk) makes the chunks in turn and
  // hands each its state on the way. A chunk counted in the sweep is read
  // again only for its records, and measured again only where the sweep
  // found a record in it that measures (or forgets) the check's measure.
  const bool swept = threads > 1 && chunks > 1;
  std::vector<Brickrun> runs;  // the sweep's counts of each chunk
  if (swept) {
    runs.resize(static_cast<std::size_t>(chunks));
    const hxint share = (chunks + workthreads() - 1) / workthreads();
    spanchunks(chunks, share, workthreads(), [&](hxint from, hxint to) {
      std::vector<Brick8> recs;
      std::vector<char> resetsign;
      for (hxint q = from; q < to; ++q)
        runs[static_cast<std::size_t>(q)] = countchunk(mesh, q, total, recs, resetsign);
    });
    for (hxint q = 0; q < chunks; ++q) {
      const auto uq = static_cast<std::size_t>(q);
      bases[uq + 1] = nextbase(bases[uq], runs[uq]);
    }
  }
  orderedchunks<Brickchunk>(
      chunks, threads,
      [&](hxint q, Brickchunk& c) {
        const hxint r0 = q * brickchunk + 1;
        const auto uq = static_cast<std::size_t>(q);
        // The records and their signs; the counts come from the sweep, or
        // from the pass over the cards below. Where the sweep found no
        // record that decides the check's measure, every record takes the
        // state the chunk starts in (all signs 0).
        Brickrun run;
        if (swept && !runs[uq].reset)
          c.resetsign.assign(readchunk(mesh, q, total, c.recs), 0);
        else
          run = countchunk(mesh, q, total, c.recs, c.resetsign, false);
        const std::size_t un = c.recs.size();
        c.text.clear();
        c.events.clear();
        c.tshells.clear();
        c.marks.clear();
        c.mats.clear();
        c.shapes = Shapecounts{};
        c.cards = c.failed = false;
        // The chunk's state: from the sweep, or handed on by the chunk made
        // before it (the chunks are then made in turn).
        const Brickbase base = bases[uq];
        // The cards, from the state the chunk starts in.
        Partwalk parts{mesh};
        Classmemo classes;
        hxint number = base.number, marked = base.marked;
        hxint ordinal[2] = {base.ordinal[0], base.ordinal[1]};
        constexpr std::size_t ahead = 8;  // records whose merged numbers are asked for early
        for (std::size_t i = 0; i < un; ++i) {
          if (i + ahead < un) {
            const hxint* const next = c.recs[i + ahead].nodes;
#pragma GCC unroll 8
            for (int v = 0; v < 8; ++v) mesh.nodes.prefetch(next[v]);
            if (!allstand)
              for (int v = 0; v < 8; ++v) mesh.prefetchstanding(next[v]);
          }
          Brick8& b = c.recs[i];
          const hxint rawfirst = b.nodes[0];
          const bool swapped = c.resetsign[i] != 0 ? c.resetsign[i] == 2 : base.negative;
          if (swapped)
            for (int v = 0; v < 4; ++v) std::swap(b.nodes[v], b.nodes[v + 4]);
          if (b.mat <= 0) continue;
          const hxint p = parts.of(++number);
          const hxint cls = classes.of(mesh, b.mat);
          const int t = cls == matclass::tshell ? 1 : 0;
          // The map counts the records as stored, the groups after the check.
          if (rawfirst > 0) {
            if (t == 1) c.marks.push_back(marked);
            ++marked;
          }
          if (b.nodes[0] == 0) continue;
          const hxint ord = ++ordinal[t];
          if (mesh.part(p).excluded) continue;
          const hxint record = r0 + static_cast<hxint>(i);
          if (t == 1) {
            Keptbrick kb{ord, record, p, b.mat, {}, swapped};
            std::copy(b.nodes, b.nodes + 8, kb.nodes);
            c.tshells.push_back(kb);
            continue;
          }
          if (c.mats.empty() || c.mats.back() != b.mat) c.mats.push_back(b.mat);
          c.cards = true;
          if (!brickof(0, mesh, Brickref{ord, record, b.mat, b.nodes, swapped}, cls, standrun, c.text, c.texts,
                       c.events, c.shapes, fixed)) {
            c.failed = true;
            break;
          }
        }
        // Without the sweep the pass hands the next chunk its state: its
        // counts where it went to the chunk's end, else (a card that did not
        // fit stopped it) the records counted again.
        if (!swept) {
          if (c.failed) {
            bases[uq + 1] = nextbase(base, countchunk(mesh, q, total, c.recs, c.resetsign));
          } else {
            Brickbase& next = bases[uq + 1];
            next.number = number;
            next.ordinal[0] = ordinal[0];
            next.ordinal[1] = ordinal[1];
            next.marked = marked;
            next.negative = run.reset ? run.negative : base.negative;
          }
        }
      },
      [&](hxint, Brickchunk& c) {
        if (deckstate.failed != 0 || deckintrefused()) return;
        keptshells.insert(keptshells.end(), c.tshells.begin(), c.tshells.end());
        for (const hxint m : c.marks)
          if (m < 64 * static_cast<hxint>(k.tshellmarks.size())) bfput1(k.tshellmarks.data(), m, 1);
        for (const hxint m : c.mats) kwmatused(m);
        g.shapes.add(c.shapes);
        brickevents(0, c.events, g);
        if (c.cards && first) {
          first = false;
          groupheading(0);
        }
        decktextput(c.text.text());
      });
  if (deckstate.failed == 0 && !deckintrefused()) endgroup(0, g);
}

}  // namespace

void solidcards(hxint mode) {
  Kwdeck& k = output::kwstate;
  const Mergedmesh& mesh = deckmesh();
  const bool fixed = fixedlayout();
  if (mode == 1) {
    // The thick shells that the pass of the solids kept.
    Groupcounts g;
    Textbuf text;
    Bricktexts texts;
    std::vector<Brickevent> events;
    bool first = true;
    const hxint standrun = mesh.standingrun();
    for (const Keptbrick& b : keptshells) {
      text.clear();
      events.clear();
      hxint nd[8];
      shapebrick(1, mesh, refof(b), classof(b.mat), standrun, nd, events, g.shapes);
      brickevents(1, events, g);
      if (first) {
        first = false;
        groupheading(1);
      }
      kwmatused(b.mat);
      const hxint id = deckid(Idkind::tshell, b.ordinal);
      if (!brickcard(text, texts, id, b.mat, nd, fixed)) {
        brickevents(1, {{Brickmsg::toowide, id}}, g);
        return;
      }
      decktextput(text.text());
    }
    endgroup(1, g);
    return;
  }
  if (mode == 0) {
    solids8(mesh, k, fixed);
    return;
  }

  // Mode 2, in one read of the 20-node bricks: those that stay hexahedra,
  // wedges or pyramids as they come, then those that collapse to
  // tetrahedra, kept from the same pass, as ten-node cards.
  if (mesh.counts.nbrick20 <= 0) return;
  const Mergedxyz xyz;
  const bool triquad = mesh.elemkind == 3;
  struct Tet10 {
    hxint ordinal, mat;
    hxint nodes[10];  // merged numbers in card order
  };
  std::vector<Tet10> tets;
  bool first = true;
  // Its part's section is that of its material's class: a solid one.
  Groupcounts g;
  auto classcheck = [&](hxint ordinal, hxint mat) {
    const hxint local = mesh.counts.nbrick8 + ordinal;
    if (classof(mat) != matclass::brick) brickevents(0, {{Brickmsg::material, local}}, g);
  };
  eachbrick20(xyz, g.shapes.turned, [&](hxint ordinal, hxint mat, const hxint* stored, hxint kind, const hxint* out,
                                        bool flipped) {
    if (kind == 10) {
      // The corners, then the mid-sides of the edges 1-2, 2-3, 3-1, 1-4,
      // 2-4, 3-4 (N5 to N10 of LS-DYNA's ten-node tetrahedron), which is
      // brickdegen's order.
      Tet10 t{ordinal, mat, {}};
      std::copy(out, out + 10, t.nodes);
      tets.push_back(t);
      return true;
    }
    if (first) {
      first = false;
      kwheading("ELEMENT CARDS FOR SOLID ELEMENTS ");
      deckput(triquad ? "*ELEMENT_SOLID_H27" : "*ELEMENT_SOLID_H20");
    }
    // A wedge or a pyramid of 20 nodes is written in its collapsed form,
    // from its shape's nodes (the record comes the right way out, its
    // collapsed corners wherever it has them); the 27-node ones as they
    // come, their centres in LS-DYNA's order.
    hxint nd[27];
    std::copy(stored, stored + 27, nd);
    if (triquad) h27centres(stored, nd);
    if (!triquad && (kind == 15 || kind == 13)) collapsed20(kind, out, stored, nd);
    if (!triquad && (kind == 15 || kind == 13) && flipped) ++g.shapes.turned;
    classcheck(ordinal, mat);
    kwmatused(mat);
    const hxint id = deckid(Idkind::solid, mesh.counts.nbrick8 + ordinal);
    std::string line;
    if (!fixedfields(line, id, "the EID field") || !fixedfields(line, mat, "the PID field")) return false;
    deckput(line);
    for (int g = 0; g < (triquad ? 3 : 2); ++g) {
      line.clear();
      const int from = g * 10, to = g < 2 ? from + 10 : 27;
      for (int q = from; q < to; ++q)
        if (!fixedfields(line, deckid(Idkind::node, nd[q]), "a node field")) return false;
      deckput(line);
    }
    return true;
  });
  if (deckstate.failed != 0 || deckintrefused()) return;
  if (!tets.empty()) deckput("*ELEMENT_SOLID");
  for (const Tet10& t : tets) {
    classcheck(t.ordinal, t.mat);
    kwmatused(t.mat);
    std::string line;
    intcol(line, deckid(Idkind::solid, mesh.counts.nbrick8 + t.ordinal), 8);
    line += ' ';
    intcol(line, t.mat, 8);
    deckpacked(line);
    line.clear();
    for (const hxint v : t.nodes) {
      line += ' ';
      intcol(line, deckid(Idkind::node, v), 8);
    }
    deckpacked(line);
  }
  endgroup(0, g);
}

std::vector<hxint> brick20ordinals(const Mergedmesh& mesh) {
  const hxint total = std::max<hxint>(mesh.counts.brick20recs, 0);
  std::vector<hxint> ordinals(static_cast<std::size_t>(total) + 1, 0);
  constexpr hxint batch = 1024;
  std::vector<hxint> recs(static_cast<std::size_t>(29 * std::min(batch, std::max<hxint>(total, 1))));
  hxint ordinal = 0;
  for (hxint r0 = 1; r0 <= total; r0 += batch) {
    const hxint k = std::min(batch, total - r0 + 1);
    mesh.bricks20(r0, k, recs.data());
    for (hxint q = 0; q < k; ++q)
      if (recs[static_cast<std::size_t>(29 * q + Br20w::mat)] > 0) ordinals[static_cast<std::size_t>(r0 + q)] = ++ordinal;
  }
  return ordinals;
}

}  // namespace hx
