// The NASTRAN bulk-data deck (output code 7): the driver that writes the
// executive and case-control section, "BEGIN BULK", every card group in its
// fixed order and "ENDDATA", and the deck-wide state its card writers share.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/brickshape.h"
#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/parchunks.h"
#include "core/types.h"
#include "output/cardtext.h"
#include "output/deckints.h"

namespace hx {

// The deck numbers the element cards were written with, in their order:
// the beams, the counted 8-node and 20-node bricks, then the 4-node shells.
struct Elemnums {
  // By brick record from 1 (entry 0 unused).
  Spreadarray<hxint> brick8;
  std::vector<hxint> brick20;
  // By beam record from 1: the first number of its card or cards (0 when
  // it has none), and the number of the second half of a 3-node beam.
  std::vector<hxint> beam2, beam3, beam3half;
  hxint beams = 0;  // the numbers the beams use, written or not
  hxint shellbase = 0, nshells = 0, nshells8 = 0;
  // The 4-node shells the deck leaves out (nasshellleft), ascending, set as
  // the shell cards are written: their numbers unused.
  std::vector<hxint> shellsleft;
  Elemnums() = default;
  explicit Elemnums(const Mergedmesh& mesh);
  // Brick r of the 8-node or the 20-node file; 4-node shell s, or 8-node
  // shell s, whose cards follow those of the 4-node ones (0: not written).
  hxint brick(hxint r, bool twenty) const;
  hxint shell(hxint s, bool eight = false) const;
  // Whether 4-node shell s is one the deck leaves out (its conditions go
  // with it, said by the dispatcher).
  bool shellleft(hxint s) const;
  // The numbers of beam record r of the 2-node or the 3-node file (0: none).
  hxint beam(hxint r, bool three, bool half) const;
};

// What the card writers of one deck share besides the merged mesh
// (deckmesh(), output/cardtext).
struct Nasdeck {
  hxint elements = 0;         // the element counter: an element's number is the brick offset plus it
  hxint nout = 0;             // output nodes: the distinct merged numbers
  bool longgrid = false;      // the GRID* coordinates take every figure their 16 columns hold
  // By output node from 0 (node m at m - 1): the first node index of each
  // output node; the view's own firsts where they are just that, else
  // slottable.
  std::span<const hxint> slots;
  std::vector<hxint> slottable;
  hxint systems = 0;          // the CORD2R cards so far: the last system number
  hxint props = 0;            // the property counter: the last property number used
  // By output node from 1, once a local constraint names a node: the
  // displacement system of its GRID card (0 global) and its constraint
  // code (the mesh's until a local constraint replaces it); empty: none.
  std::vector<hxint> cd, codes;
  std::vector<hxint> psolid;  // the property numbers of the PSOLID cards, ascending
  std::vector<hxint> pshell;  // those of the PSHELL, PSHEAR and PCOMP cards of the shells' materials
  hxint nopsolid = 0;         // solids whose property number got no PSOLID card
  std::vector<std::pair<hxint, hxint>> nopsolidmats;  // their materials, in runs
  Elemnums nums;              // the element numbers, made once for the deck
  // The code the deck is written for, as the messages of the card writers
  // that the NE/NASTRAN deck shares name it.
  std::string_view codename = "NASTRAN";
  // Whether a spot-weld node given by its number in the analysis model (a
  // negative reference) takes the node offset, as on this deck; the
  // NE/NASTRAN deck writes the number as it was given.
  bool offsetgiven = true;
};

// Coordinates of an output node: those of its first node index.
struct Slotxyz final : Nodexyz {
  explicit Slotxyz(const Nasdeck& d) : deck(d) {}
  void at(hxint m, double p[3]) const override;
  const Nasdeck& deck;
};


// The property number of the elements of material m: the material number
// itself, which names the cards of the "nastmats" command given that number
// (its slot is another, the store's own).
hxint naspid(const Mergedmesh& mesh, hxint m);
// The property counter's start: the number of material slots, or the
// highest identifier of a slot of the deck (own: its material command's,
// or a reader's of its layout) above it, so that no property number the
// deck counts names a material's or a property's card again.
hxint nasproptop(const Mergedmesh& mesh, bool (*own)(const Mergedmats& mats, hxint s));
// The slot of the "nastmats" material (property false: types 1 to 10) or
// shell property (true: "pshell", "pcomp") of number id; 0 when there is
// none.
hxint nasslot(const Mergedmesh& mesh, hxint id, bool property);

// The writer of code 7.
void nasdeck(const Mergedmesh& mesh, Deck& deck);


// The GRID* cards, one per output node: coordinates of its first node, its
// fixed degrees of freedom (PS) from the constraint codes.
void nasgrid(const Mergedmesh& mesh, const Nasdeck& d);

// The PS field's number of six constraint digits: the fixed degrees of
// freedom, highest first (1, 5, 6 fixed: 651); 0 for none.
hxint nasps(hxint code);

// Whether v fits the 8 columns of field (its name on the card) of the card
// named name (8 characters, blank-padded): where not, the deck is refused
// (deckint), naming the card.
bool nasfits(hxint v, const char* field, const char* name);

// The digits of v right-aligned in w columns at p, asterisks where they
// are more (the caller has refused the deck); the end is returned.
char* nasdigits(char* p, hxint v, int w);
// nasdigits of a number that the usual field does not take; one wider than
// w refuses the deck, as a field of the NASTRAN cards (the writers of
// numbers from outside name their field and card with the nasint below).
char* nasintany(char* p, hxint v, int w);
// An integer right-aligned in w columns at p; the end is returned. The
// usual field, a number of at most eight digits in 8 (or 16) columns, is
// written as one word of its digits with the leading zeros turned blank.
inline char* nasint(char* p, hxint v, int w) {
  if (!wordtext || (w != 8 && w != 16) || v < 0 || v >= 100000000) return nasintany(p, v, w);
  if (w == 16) {
    std::memset(p, ' ', 8);
    p += 8;
  }
  const std::uint64_t word = blankedword(static_cast<std::uint64_t>(v));
  std::memcpy(p, &word, 8);
  return p + 8;
}
// nasint of field (its name) of card: a number wider than w refuses the
// deck (deckint), naming them.
inline char* nasint(char* p, hxint v, int w, std::string_view field, std::string_view card) {
  if (!intfits(v, w)) [[unlikely]] {
    deckintrefuse(v, w, field, card);
    return nasdigits(p, v, w);
  }
  return nasint(p, v, w);
}

// The text of the title and of user lines as a card field may carry it:
// control characters as blanks.
std::string nasplaintext(std::string_view text);

}  // namespace hx
