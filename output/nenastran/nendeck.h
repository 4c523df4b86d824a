// The NE/NASTRAN deck (output code 16): the driver that writes the
// executive and case control, "BEGIN BULK", the card groups of the bulk
// data in their fixed order, the GRID cards and "ENDDATA", and what its
// card writers share: the deck being written (its element and property
// counters, its coordinate systems) and the line of 8-column fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The deck being written, as its card writers see it.
struct Nendeck {
  const Mergedmesh* mesh = nullptr;
  // The element counter: beams, solids, shells, point masses and springs
  // in that order; an element's number is the brick offset plus it.
  hxint elements = 0;
  hxint props = 0;    // the beam property cards written
  hxint user = 0;     // the user coordinate systems K (numbered 1..K)
  hxint systems = 0;  // the coordinate systems written so far
  hxint grids = 0;    // the grid points G: the merged numbers 1..G
  // By deck sequence number from 1, once a nodal constraint record names
  // a grid point: its displacement system (0 the global one) and its
  // packed constraint code (the mesh's until a record replaces it).
  std::vector<hxint> cd, codes;
  // The element numbers of the quadratic elements, which their pressures
  // name: by 20-node brick record and by 8-node shell (from 1; 0 for one
  // the deck leaves out), set as their cards are written.
  std::vector<hxint> solid20, shell8;
  // The 4-node shells the deck leaves out (nenshellleft), by their number
  // among the 4-node shells, ascending, set as their cards are written.
  std::vector<hxint> shellsleft;
  // The element numbers of the 2-node beams, which their deformations
  // (DEFORM) name: by beam record from 1, 0 for one the deck leaves out.
  std::vector<hxint> beam2;
  // The PIDs of the PSOLID cards written, ascending (set by the material
  // cards), which the solids' PIDs are checked against.
  std::vector<hxint> psolid;
  // The PIDs of the PSHELL, PSHEAR and PCOMP cards written, ascending, which
  // the shells' PIDs are checked against; the MIDs of the MAT cards written,
  // ascending, which the property cards' material ids are.
  std::vector<hxint> pshell, mids;

  const Mergedmesh& m() const { return *mesh; }
  // The deck sequence number of mesh node i (0 for none).
  hxint seq(hxint i) const { return mesh->nodes.merged(i); }
  // The grid number of mesh node i: the node offset plus its number.
  hxint grid(hxint i) const;
  // The grid number of deck sequence number s.
  hxint gridof(hxint s) const;
  // The number of the element counted next (the counter raised first).
  hxint nextelement();
  // The packed constraint code of grid point s.
  hxint code(hxint s) const;
};

// A card line of 8-column fields, laid out field by field and written
// whole (a card's blank fields included) up to its last field.
// v, too wide for the 8 columns of field (from 1, the name's field 1) of
// the card named name (its first field): the deck is refused (deckint).
[[gnu::cold]] void nenover(hxint v, int field, std::string_view name);

// A real of card in 8 columns (the NASTRAN deck's nasreal: every figure they
// hold); nenrealu blank for the unset real.
std::string nenreal(double v, std::string_view card);
std::string nenrealu(double v, std::string_view card);

class Nenline {
 public:
  explicit Nenline(std::string_view name);  // field 1: the name, or "+" of a continuation line
  // A continuation line ("+", "") of card, whose reals are card's.
  Nenline(std::string_view name, std::string_view card);
  Nenline& i(hxint v);                      // I8; a number too wide for it refuses the deck
  Nenline& r(double v);                     // nenreal
  Nenline& ru(double v);                    // nenreal, blank for the unset real
  Nenline& a(std::string_view t);           // text right-justified in 8 columns, cut to 8
  Nenline& l(std::string_view t);           // text from the field's first column
  Nenline& blank(int n = 1);                // n blank fields
  Nenline& raw(std::string_view t);         // text as it stands
  void put() const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::string card_;
};

// The banner of a group: "$", "$----------" five blanks, the title, five
// blanks and "----------", "$".
void nenbanner(std::string_view title);

// The writer of code 16.
void nendeck(const Mergedmesh& mesh, Deck& deck);

// The writer attached to its code (called by output/hooks at start-up).
void nenattach();

}  // namespace hx
