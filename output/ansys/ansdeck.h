// The ANSYS command deck (output code 28): the driver that writes the
// prologue, the title and banner, the node cards and the closing solution
// block and hands every further section to its writer in the deck's fixed
// order, and what the section writers share (the deck's own coordinates and
// node numbering, the element count, the last MAT and TYPE cards, the one
// allocator of element-type, real-constant and material numbers, and the
// deck number written for each element record).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/brickshape.h"
#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/parchunks.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "output/cardtext.h"
#include "output/writersvc.h"

namespace hx {

// The element kinds of the deck's element sequence, in numbering order.
enum class Anskind { brick8, brick20, shell4, shell8, beam2, beam3, spring, mass };
inline constexpr int anskinds = 8;

// What the section writers of one deck share. The coordinates are the
// deck's own, read within the zero tolerance, and the element-type numbers
// of the materials are the deck's own: a "write" changes nothing of the
// model.
struct Ansdeck {
  const Mergedmesh& mesh;
  double zerotol = 0.0;  // the zero tolerance of the deck's coordinates
  int figures = 7;       // the significant figures of the N commands' coordinates
  // By merged number, from 0: the deck node index (0: not written); not
  // made where each merged number is its own deck index (ownindex).
  std::vector<hxint> deckindex;
  // By deck index, from 0: the node index first written with it; the
  // view's own firsts where they are just that, else inversetable.
  std::span<const hxint> inverse;
  std::vector<hxint> inversetable;
  hxint ndeck = 0;
  // Each merged number 1 .. ndeck is its own deck index.
  bool ownindex = false;
  // The orientations the gathering measured hold for the deck's bricks:
  // the deck's coordinates are the model's, and each deck node is written
  // with the node that stands for its merged number.
  bool measured = false;
  hxint elemcount = 0;  // elements written so far
  hxint lastmat = 0, lasttype = 0;
  double lastreal[5] = {-1.0, -1.0, -1.0, -1.0, 0.0};
  // The last element-type or real-constant number handed out above the
  // material slots: contact, shells, beams and tractions take theirs from
  // it, so that every ET, R and MAT number of the deck is defined once.
  hxint realcount = 0;
  // By material from 0: its element-type reference number (0: none; a
  // material that asked for one and found none keeps 0 and its elements
  // are skipped), and whether it carries its number's ET card.
  std::vector<hxint> itype;
  // The element type the solids of a material not defined take: the first
  // of the model's own materials, never a spring's or a mass's the deck
  // adds (0: none, and those solids are not written).
  hxint fallback = 1;
  std::vector<char> carries;
  std::vector<char> asked;  // the material asked for a number
  // By material from 0: the number of the ET card of a material of the
  // IGES finite-element reader (0: it writes none).
  std::vector<hxint> igesitype;
  // By number: an element-type number that a material's ET card holds,
  // which the counter above the material slots passes over.
  std::vector<char> held;
  std::vector<char> rotnodes;  // by deck index, from 0: the node has rotational freedoms
  std::vector<std::uint64_t> elemflip;  // bit per element count - 1: its layers were swapped
  // By kind and record, from 0: the deck element number written for the
  // record (0: not written), for the loads, sets and components that name
  // an element.
  Spreadarray<hxint> written[anskinds];
  hxint badvalues = 0;  // record reals with no integer (counted, field unset)
  // By shell number, from 0: the 4-node face record of the shell (the
  // conditions name a shell by its number among the shell records).
  std::vector<hxint> shellrecs, shell8recs;  // the 8-node shells' in the 8-node face file
  // The element-type numbers the contact pairs took, in the order their
  // types were defined: the surface elements take them in that order.
  std::vector<hxint> contacttypes;

  explicit Ansdeck(const Mergedmesh& m) : mesh(m) {}
  // The deck's coordinate a (0 x, 1 y, 2 z) of node index i + 1: the
  // model's, 0 within the zero tolerance.
  double coord(std::size_t i, int a) const {
    return tolcoord(mesh.nodes.coord(static_cast<hxint>(i) + 1, a), zerotol);
  }
  // The deck index of node index i (0 for a node the deck does not write).
  // (Inline: the element lines ask it of every corner.)
  hxint index(hxint i) const {
    const hxint m = mesh.nodes.merged(i);
    if (ownindex) return m >= 1 && m <= ndeck ? m : 0;
    return m >= 1 && m <= static_cast<hxint>(deckindex.size()) ? deckindex[static_cast<std::size_t>(m - 1)] : 0;
  }
  // The deck node number of node index i: the node offset plus its index.
  hxint nodenum(hxint i) const;
  // The next number above the material slots for an element type or a
  // real-constant set (past the numbers the materials' ET cards hold: one
  // may be given above the slots).
  hxint nexttype() {
    do ++realcount;
    while (realcount < static_cast<hxint>(held.size()) && held[static_cast<std::size_t>(realcount)] != 0);
    return realcount;
  }
  // Number n is held by a material's ET card.
  void hold(hxint n);
  // The deck number written for record r of a kind, and for shell number
  // k (0: not written).
  hxint writtennum(Anskind kind, hxint r) const;
  hxint shellnum(hxint k, bool eightnode = false) const;
  // The next element's number (the element offset included), after it is
  // counted.
  hxint addelement(Anskind kind, hxint record);
  // Counts count elements after those so far (their numbers and records
  // are the caller's: a group written in chunks).
  void addelements(hxint count);
  // A kind's table of n records, none written yet (its pages first
  // touched on the work threads).
  void zerowritten(Anskind kind, hxint n);
  // The deck numbers written for the records of a kind from record first
  // on (0: not written).
  void setwritten(Anskind kind, hxint first, const std::vector<hxint>& numbers);
  // The element-type number of material g: its number; -1 for a material
  // that asked for none (not an ANSYS material); 0 for one that asked and
  // found none (its elements are skipped).
  hxint typeof(hxint g) const;
  // The number of the ET card of material g of the IGES finite-element
  // reader (0: none).
  hxint igestype(hxint g) const;
  // "   MAT," and "   TYPE," where the material or the type changes.
  void matcards(hxint g, hxint t);
  // The integer of a record real by the one rule; a real without one is
  // counted as a bad value and gives fallback.
  hxint integer(double v, hxint fallback = 0);
};

// The deck's coordinates at deck indices (for the shape analysis of the
// elements, whose nodes are given as deck indices).
struct Ansxyz final : Nodexyz {
  explicit Ansxyz(const Ansdeck& d) : deck(d) {}
  void at(hxint k, double p[3]) const override;
  const Ansdeck& deck;
};

// The selection of the numbers marked in marks (entry k for number k, from
// 1): one line per run of consecutive numbers, "    NSEL,S,NODE,," (cmd
// "NSEL", what "NODE") and the first and the last of the run (the last
// only when they differ), each plus offset; the later runs add ("A").
// Packed, the numbers lose their leading blanks.
void ansselect(std::string_view cmd, std::string_view what, const std::vector<char>& marks, hxint offset,
               bool packed = false);

// The lines of the deck nodes 1 .. ndeck, node k's appended to a chunk's
// text by lines(k, text, memo) (read-only on the deck), made in chunks of
// batch deck indices on the work threads and written in node order; memo
// is the caller's store of what it made for earlier nodes, one a work
// thread (what a line holds may not depend on it). A pass that writes a
// line for few nodes takes larger chunks: fewer of them to hand over.
template <class Memo = char, class F>
void ansnodetext(const Ansdeck& d, F lines, hxint batch = 8192) {
  struct Slot {
    std::string text;
    std::unique_ptr<Memo> memo = std::make_unique<Memo>();
  };
  const hxint chunks = (d.ndeck + batch - 1) / batch;
  orderedchunks<Slot>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Slot& s) {
        s.text.clear();
        for (hxint k = q * batch + 1; k <= std::min(d.ndeck, q * batch + batch); ++k) lines(k, s.text, *s.memo);
      },
      [](hxint, Slot& s) { decktextput(s.text); });
}

// The real word is the unset value.
inline bool ansunset(double v) { return v == -3.16e18; }

// v right-aligned in a field of w columns (fmti's text), field (its name)
// of card (the command's). A number wider than its field refuses the deck
// (deckint), and is written whole.
std::string ansfield(hxint v, int w, std::string_view field, std::string_view card);
// The real v in the exponent form of fmtpe (w columns, d decimals) with the
// letter of a three-digit exponent kept, as a free-format card reads it,
// and every figure of v where that text does not read back as v exactly
// (round values keep their text; the unset value too, which the callers
// keep off the cards); ansfree the same of a field of w columns that a
// fixed-field routine filled with v, or of such a text. anscoord: the
// exponent form alone, in the figures of the N commands' coordinates.
std::string ansreal(double v, int w, int d);
std::string ansfree(const char* field, int w, double v);
std::string ansfree(std::string text, double v);
std::string anscoord(double v, int w, int d);

// Whether a name may stand in a card field: a "," "$" "!" "'" or a control
// character would end the field or the command (or start a comment), so
// such a name is refused with a warning (what tells where it was meant).
[[nodiscard]] bool ansnameok(std::string_view name, std::string_view what);

// The writer of the code (attached by output/hooks).
void ansdeck(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
