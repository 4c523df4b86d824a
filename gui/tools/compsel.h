// The selection of the computational window's index scales: per direction
// (i, j, k) a flag for each reduced index position (its index line) and for
// each interval between neighbouring positions (a span), and the text that
// turns the selection into command text: a region (two corners) or an
// index progression.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint compselmax = 300;  // positions of a direction

struct Compsel {
  hxint n[3] = {1, 1, 1};  // positions of each direction
  // line[d][p], p = 1..n: the position is selected; span[d][p], p = 1..n-1:
  // the interval from p to p + 1 is selected.
  std::uint8_t line[3][compselmax + 1] = {};
  std::uint8_t span[3][compselmax + 1] = {};
  bool qpending = false;  // a lone "q" was last seen by the guess
};
namespace gui {
inline Compsel compsel;  // the mutable instance: gui/ only
}
inline const Compsel& compsel = gui::compsel;

// Every flag cleared; the positions of each direction (each 1 to 300).
void compselreset(hxint ni, hxint nj, hxint nk);
// Flips the flag of a position or a span (outside the direction: nothing).
void compselline(int d, hxint p);
void compselspan(int d, hxint p);

// The region text " i1 j1 k1 i2 j2 k2 " of the selection (" i1 j1 k1 "
// for a single point); "" when the selection is not one region: the
// selected spans of a direction form more than one run, a selected line
// lies outside its direction's run or two lines are selected in one
// direction, or the region is degenerate (at most one direction spans an
// interval while a direction whose spans were selected shrank to a line).
// A direction with nothing selected spans all its positions.
std::string selregion(bool single);
// The progression text: per direction its positions (-p for a selected
// line), "0" after the end of each run, ";" after the direction; a
// direction of one position gives "-1;".
std::string selprogression();
// The form that the command being typed wants (its words in lower case):
// a region after "si" or after a word that takes a region, else a
// progression; a single point after a lone "q" (and at the next line that
// begins with "q "), "pa" or "ma", after "n" in a "jt" line and after "v1"
// or "v2" in a "spring" line. Remembers a lone "q".
struct Selform {
  bool region = false;
  bool single = false;
};
Selform selguess(std::string_view typed);
// The selection text by mode: 1 a region, 2 a progression, 0 the form that
// the line being typed wants (selguess); "" when there is none.
std::string selregtext(hxint mode, std::string_view typed = {});

// The whole selection replaced by the box between two index points: in
// each direction the intervals from the lower end to the higher, or the
// line alone when the ends are equal. Ends outside a direction are cut to
// it.
void selindexbox(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2);
// The index progression of one direction of n positions from its line
// flags m(1..n) and interval flags v(1..n-1) (index p at [p]): a selected
// line as its negative index, a run of intervals as its two ends, groups
// separated by 0; -1 alone for a direction of one position, 1 and n when
// nothing is selected.
std::vector<hxint> progencode(hxint n, const std::uint8_t* m, const std::uint8_t* v);
// The anchor of the index boxes: the last point picked (anchorfetch leaves
// i, j, k and answers false while none is stored).
void anchorstore(hxint i, hxint j, hxint k);
bool anchorfetch(hxint& i, hxint& j, hxint& k);

// The first selected line of each direction (1 when none is).
void compselfirst(hxint& i, hxint& j, hxint& k);
// What the selection spans: points when every direction has selected lines
// and no spans; else the lines; else the faces and the volumes (only the
// first non-zero stage is given).
void compselcount(hxint& points, hxint& lines, hxint& faces, hxint& volumes);

}  // namespace hx
