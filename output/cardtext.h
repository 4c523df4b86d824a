// Card text of the keyword deck, shared by its card writers: one line to the
// deck, the packing of a laid-out line into comma-separated free format, the
// free-format texts of integers and reals, the comment cards of the saved
// comments, the user's verbatim lines, the identifier offsets and the deck
// identifiers of nodes and elements, and the set identifier counters.
//
// Every line goes through deckput into the deck being written (core/deck),
// from the merged mesh of its view (core/mergedmesh), both set for the time
// of one deck by a Deckscope; a failed write ends the run through the I/O
// error report, and the deck, written under a temporary name, is dropped.
// No line passes column 80.
#pragma once

#include <string>
#include <string_view>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

inline constexpr std::size_t deckcols = 80;

// The deck and the merged mesh that the card writers write from, for the
// life of the scope (the writer of a code opens one for its deck).
class Deckscope {
 public:
  Deckscope(Deck& deck, const Mergedmesh& mesh);
  ~Deckscope();
  Deckscope(const Deckscope&) = delete;
  Deckscope& operator=(const Deckscope&) = delete;

 private:
  Deck* deck_;
  const Mergedmesh* mesh_;
};
// The deck and the view of the open scope; outside a scope no deck (lines
// go to the unit of the deck) and an empty view.
Deck* curdeck();
const Mergedmesh& deckmesh();

// One line to the output deck; a failed write ends the run.
void deckput(std::string_view line);
// A heading line (a title, a part's heading), written as formed: a text
// that starts with "$" or "*" gets one blank before it, so that a reader
// takes it for the heading and not for a comment or a keyword; the line
// keeps to deckcols columns.
void deckheading(std::string_view text);

// Packs a laid-out line in place: runs of blanks become one comma, a "|"
// standing alone between blanks an empty field; returns the packed length
// (0 for a blank line). line is cut to that length.
hxint commapack(std::string& line);
// Packs and writes a laid-out line.
void deckpacked(std::string line);

// The integer's shortest text (every digit: a free-format field is never cut).
void inttext(std::string& line, hxint v);
// The real's free-format text: at most seven significant digits below
// 1,000,000, the fixed fields with their leading blank, trailing zeros of
// the decimals trimmed.
void realtext(std::string& line, double x);

// Integer right-aligned in w columns; false (nothing appended) when it does
// not fit.
[[nodiscard]] bool intfield(std::string& line, hxint v, int w);
// The 10-column real field of the material cards (realfmt10).
void realfield10(std::string& line, double v);

// A card line: fields, each after one blank (none before the first), packed
// into free format when it is put. i: an integer right-aligned in w columns
// (a longer one keeps its digits); r: the 10-column real field; g: the
// general form G10.3 (with the 1P scale factor when scaled); n: an integer in
// w columns at the start of its 10 characters, an empty field when 0;
// r0: r, or an empty field for 0; empty: an empty field (two commas once packed); text: a field as given.
struct Cardline {
  std::string line;
  bool first = true;
  Cardline& i(hxint v, int w = 8);
  Cardline& r(double v);
  Cardline& r0(double v);  // r, or an empty field when v is 0
  Cardline& g(double v, bool scaled = true);
  Cardline& n(hxint v, int w);
  Cardline& empty();
  Cardline& text(std::string_view t);
  void put();

 private:
  void sep();
};

// The saved comment of a type ("$ " and its text), nothing when there is none.
void kwcomment(hxint type, hxint object);
// The "*"-marked comment card of the fixed-format decks.
void commentcard(hxint type, hxint object);
// The group heading: "$", "$ " and the heading, "$".
void kwheading(std::string_view heading);
// The lines of the "verbatim" command, in order.
void decktext();

// The identifier offsets of the "offset" command.
struct Idoffsets {
  hxint nodes = 0, bricks = 0, shells = 0, beams = 0, tshells = 0;
  hxint nsets = 0, fsets = 0, esets = 0, parts = 0, vecids = 0, lsys = 0;
};
namespace output {
inline Idoffsets idoffsets;  // the mutable instance: output/ only
}
inline const Idoffsets& idoffsets = output::idoffsets;

// Object kinds of the deck identifiers.
enum class Idkind { node = 1, beam = 2, shell = 3, solid = 4, tshell = 5 };

// The deck identifier of an object: its kind's offset plus its local
// number. Once excluded parts exist, a kind is numbered in a phase
// (deckidstart before its group, one request per object in writing order,
// deckidfreeze after it): the nodes of an excluded part take their file
// numbers, every other object the next number that no excluded part uses;
// after the phase a request returns the number given in it.
hxint deckid(Idkind k, hxint n);
void deckidstart(Idkind k);
void deckidfreeze(Idkind k);
// A new deck: every kind numbered from its offset again. A kind started a
// second time within the deck goes on from its last number.
void deckidreset();

// The set identifier counters (node sets, segment sets, beam, shell, solid
// and thick-shell sets), the saved node-set counter and the counts of named
// sets whose names are integers.
namespace setspace {
inline constexpr int node = 0, segment = 1, beam = 2, shell = 3, solid = 4, tshell = 5;
}  // namespace setspace
struct Setidstate {
  hxint next[6] = {1, 1, 1, 1, 1, 1};
  hxint savednset = 1;
  hxint numnsets = 0, numfsets = 0, numesets = 0;
  hxint numshellsets = 0, numsolidsets = 0, numbeamsets = 0;
};
namespace output {
inline Setidstate setidstate;  // the mutable instance: output/ only
}
inline const Setidstate& setidstate = output::setidstate;
// Counts the named sets whose first eight name characters are an integer.
void setnamecount();
// Sets each counter whose value given is positive.
void setidreset(const hxint values[6]);
// Positive v: the node-set counter is saved and becomes v; otherwise the
// saved value is put back.
void nsetidswap(hxint v);

// The name without blanks, each "_" as a blank; len the characters written.
void unscorename(const char* name, hxint n, char* out, hxint& len);

// An integer field of w columns, right-aligned; a longer number keeps all
// its digits (the field grows): for lines that are packed into free format.
void intcol(std::string& line, hxint v, int w);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void cardtextreset();

}  // namespace hx
