// The sliding interfaces of "sid" and their listing "siinfo": the record of
// each interface (type and the options of its code's family) and the
// material lists the decks read with it.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// Words of the record of an interface (slideif26, one a real each) that
// more than this file reads.
struct Sidw {
  static constexpr hxint words = 95;
  static constexpr hxint type = 1;     // the type code
  static constexpr hxint merge = 5;    // 1.0: the merge may join the two sides
  static constexpr hxint slvlist = 27; // LS-DYNA: the slave material list's chain word (-1.0 none)
  static constexpr hxint mstlist = 37; // ... and the master's
  static constexpr hxint lsdyna = 80;  // 1.0: last defined through "lsdsi"
  static constexpr hxint level = 94;   // LS-DYNA: the optional-data level 0 to 3
};

// Type codes that the directory and the merge tell apart.
namespace sitype {
inline constexpr hxint rebar = 15;      // one-dimensional slide line
inline constexpr hxint dummy = 100;
inline constexpr hxint ansysnts = 300;  // ANSYS contact family
inline constexpr hxint ansysts = 301;
}  // namespace sitype

// The type code of interface n: 0 when the records do not hold it.
hxint sidtype(hxint n);
// Word w of interface n's record; 0.0 when the records do not hold it.
double sidword(hxint n, hxint w);
// The name "siinfo" shows for a type code; empty for a code it skips.
std::string_view sidtypename(hxint code);
// The first m materials of v, the list of side (1.0 slave, 2.0 master) of
// interface n, appended to the chain of material lists (made with its end
// mark when absent): the position of the list's chain word.
hxint silistappend(hxint n, double side, const std::vector<double>& v, hxint m);

}  // namespace hx
