// What the quality measures leave for the pictures: the histogram table of
// the quality displays (the part phase's and the merge phase's fill the
// same), redrawn by the graph window from the latest measure kind's column
// and corners; and the element selection store of "elm" (its three counts
// with work array 86 of the selected polygons, and the merge phase's fourth
// count), read by the part and merge pictures at every redraw.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr int qualkinds = 22;   // measure kinds 1 to 22
inline constexpr int qualbins = 301;   // bins 1 to 301

struct Qualhist {
  double bins[qualkinds][qualbins] = {};  // kind t, bin b at [t - 1][b - 1]
  bool made[qualkinds] = {};              // a histogram of kind t has been made
  double lower[qualkinds][2] = {};        // its graph's lower corner (x, y)
  double upper[qualkinds][2] = {};        // and its upper corner
  hxint latest = 0;                       // the kind of the latest histogram
  double extent[4] = {};                  // the graph extents in use: x, y from; x, y to
};
namespace graphics {
inline Qualhist qualhist;  // the mutable instance: graphics/ only
}
inline const Qualhist& qualhist = graphics::qualhist;
// Every kind's counts set to 0.
void qualhistclear();
// Bin b of kind t counts one more (t 1..22, b 1..301; others ignored).
void qualhistcount(hxint t, hxint b);
// The histogram of kind t is made with the graph corners lower and upper:
// the latest kind, its flag and corners, the extents in use.
void qualhistmade(hxint t, const double lower[2], const double upper[2]);

// The selection store: the entries of 4, 8 and 12 node words of the three
// sections of work array 86, and the fourth count of the merge pictures.
struct Elmstore {
  hxint count[3] = {};
  hxint fourth = 0;
};
namespace graphics {
inline Elmstore elmstore;  // the mutable instance: graphics/ only
}
inline const Elmstore& elmstore = graphics::elmstore;
void setelmcounts(const hxint count[3]);
// The first count 0 (the part's edits drop the linear selection).
void elmclearfirst();
// "elmoff": the three counts and the fourth 0.
void elmoff();

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void qualstatereset();

}  // namespace hx
