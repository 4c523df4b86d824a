// The ABAQUS input deck (output code 27): the driver that writes the
// heading, the nodes and their fixed freedoms and hands every further
// section to its writer in the deck's fixed order, and the numbering that
// all the section writers share (deck nodes, element numbers, set names).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/abaqus/abqnames.h"
#include "output/degen.h"
#include "output/pressdir.h"

namespace hx {

// The element kinds of the deck's one element sequence, in numbering order.
enum class Abqkind { brick8, brick20, shell4, shell8, beam2, beam3 };

// A node set of the model's own supports that a local system turns (a
// symmetry plane's or line's), and the freedoms it holds there.
struct Abqhold {
  std::string set;
  std::vector<int> freedoms;
};

// What the section writers of one deck share. The coordinates are the
// deck's own copy, snapped to zero within the zero tolerance: a "write"
// changes nothing of the model.
struct Abqdeck {
  const Mergedmesh& mesh;
  std::vector<double> x, y, z;   // by node index, from 0
  std::vector<hxint> deckindex;  // by merged number, from 0: the deck node index (0: not written)
  std::vector<hxint> inverse;    // by deck index, from 0: the node index first written with it
  hxint ndeck = 0;               // deck nodes written
  int realwidth = 14;            // the width of the general real fields: min(ndigits + 7, 20)
  hxint matelems = 0;            // elements met of the current material
  hxint highest = 0;             // the highest element number given so far (less the offset)
  hxint running = 0;             // the running element count after the element writers
  std::string matname;           // the current material's name ("M" and its number)
  // The current material's formulation code as its material card gave it
  // (0: none), kept for all three element writers of the material, each of
  // which takes its own default for 0.
  hxint matcode = 0;
  // The shell sections, in order of first occurrence: section k is
  // (thickness key, material) k, its set SS k M m.
  std::vector<std::pair<double, hxint>> shellsecs;
  bool matwritten = false;       // the current material's card is written
  // The deck's set names, each once in its name space.
  Abqnames names;
  // The model's supports of the symmetry sets, which a step that removes
  // the boundary conditions before it gives again.
  std::vector<Abqhold> symmholds;
  // The sides of the shells, which the pressures of the sets and of the
  // steps look up: found on the first look, for both.
  mutable Shellsides shellsides{mesh};

  explicit Abqdeck(const Mergedmesh& m) : mesh(m) {}
  // The deck index of node index i (0 for a node the deck does not write).
  hxint index(hxint i) const;
  // The deck node number of node index i: the node offset plus its index.
  hxint nodenum(hxint i) const;
  // The element number of a record of a kind, the brick offset included:
  // the same function for the element writers and for every set, surface
  // and load that refers to an element, so that a record skipped leaves its
  // number unused rather than shifting those after it.
  hxint elemnum(Abqkind kind, hxint record) const;
};

// Whether a brick's nodes (deck indices) hold one the deck does not write:
// a pyramid's that no other element holds, left out of the deck with it,
// so that the brick is left out as every pyramid is.
inline bool abqnodeleft(const hxint* stored, int n) {
  for (int k = 0; k < n; ++k)
    if (stored[k] == 0) return true;
  return false;
}

// The deck's coordinates at deck indices (for the shape analysis of the
// elements, whose nodes are given as deck indices).
struct Abqxyz final : Nodexyz {
  explicit Abqxyz(const Abqdeck& d) : deck(d) {}
  // Inline: the shape analysis of every brick reads its corners here.
  void at(hxint k, double p[3]) const override {
    const hxint i = k >= 1 && k <= deck.ndeck ? deck.inverse[static_cast<std::size_t>(k - 1)] : 0;
    const std::size_t q = static_cast<std::size_t>(i - 1);
    p[0] = i > 0 ? deck.x[q] : 0.0;
    p[1] = i > 0 ? deck.y[q] : 0.0;
    p[2] = i > 0 ? deck.z[q] : 0.0;
  }
  const Abqdeck& deck;
};

// A data line of numbers made in place, each after a comma but the first:
// integers, and the deck's general real fields with their blanks dropped,
// the line abqcard writes for the same fields (the hot lines of the node
// and brick cards, made without a string a field).
class Abqnumline {
 public:
  Abqnumline& num(hxint v);
  Abqnumline& realw(const Abqdeck& d, double v);
  std::string_view text() const { return {buf_, n_}; }
  void put() const;

 private:
  void comma() {
    if (n_ > 0) buf_[n_++] = ',';
  }
  char buf_[1024];
  std::size_t n_ = 0;
};

// A card assembled with blanks and underscores: every blank dropped, every
// underscore made a blank, every abqnameunder (a name's own underscore) an
// underscore, then written as exactly those characters.
void abqcard(std::string_view assembled);
// A set name: the letter and n in four digits with leading zeros; a number
// of five digits or more keeps all its digits (no two sets share a name).
std::string abqsetname(char letter, hxint n);
// A name of a prefix and n in at least digits digits with leading zeros (a
// longer number keeps all its digits): the one form of abqsetname and of
// the interface and contact names.
std::string abqnumname(std::string_view prefix, hxint n, int digits);
// The fields of the number-field routines, as strings of their width (or
// longer: a value the routine's text does not hold exactly keeps every
// figure of the double, as a free-format deck reads it).
std::string abqreal9(double v);
std::string abqreal10(double v);
std::string abqreal12(double v);
std::string abqreal16(double v);
std::string abqrealw(const Abqdeck& d, double v);
// Whether a record real was given (it is not the unset real); a count or
// code stored as a real, to the nearest integer (0 when not given).
bool abqgiven(double v);
hxint abqrounded(double v);
// An integer right-aligned in w columns (a longer one keeps its digits).
std::string abqint(hxint v, int w);
// The member lines of an element set: each number after a comma, a line
// written with its trailing comma once it passes 69 characters or holds
// sixteen numbers (the element-set rule, one number fewer than the node
// sets' rule of abqnodelines).
void abqelemlines(const std::vector<hxint>& members);
// The member lines of a node set: a line is written once it holds sixteen
// numbers or is at least 70 characters long.
void abqnodelines(const std::vector<hxint>& members);
// The lines that abqelemlines and abqnodelines write.
std::vector<std::string> abqelemlinetexts(const std::vector<hxint>& members);
std::vector<std::string> abqnodelinetexts(const std::vector<hxint>& members);
// The "*ORIENTATION" cards of the local coordinate systems, LSYS and the
// system number.
void abqlsys(const Abqdeck& d);

// The model's own supports: "*BOUNDARY" of the fixed freedoms of every
// node. Renewed, the keyword is "*BOUNDARY,OP=NEW" (written even where no
// node has a fixed freedom), which removes every boundary condition in
// effect, and the symmetry sets' supports follow, so that a step that
// removes the motions of the steps before it keeps the model's supports.
void abqsupports(const Abqdeck& d, bool renewed);

// The writer of code 27.
void abqdeck(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
