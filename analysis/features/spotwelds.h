// Spot welds: the property definitions of "spwd" and the welds of "spw",
// each a list of nodes, listed by "spotinfo"; the deck writers and the
// pictures read them through the layouts below and spwdnodes.
//
// Work array spotweldarr holds 12 words a definition, definition n at
// words 12(n-1)+1 to 12n (Spwdw). Work array spotweldptr holds 3 words a
// weld, weld n at words 3(n-1)+1 to 3n (Spww): its first link, its number
// of links and its definition number. Work array spotweldnodes holds the
// links, 3 words each, link k at words 3(k-1)+1 to 3k (Spwlinkw): a node,
// its kind (spwrow: a row of the merged node table; spwabsolute: an
// absolute node number as typed) and the next link of the weld (-1 after
// the last). The array holds exactly the links in use: those of weld 1,
// then of weld 2 and so on, each weld's links contiguous and in order.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

struct Spwdw {
  // Words 1 to 3 are left as the command that made the definition set them
  // (the unset real at " merge>", 0 in the other phases).
  static constexpr hxint flags = 4;  // dx + 8 dy + ... + 32768 rz (integer); the unset real: none given
  static constexpr hxint sn = 5;     // normal force at failure (real)
  static constexpr hxint ss = 6;     // shear force at failure (real)
  static constexpr hxint n = 7;      // exponent of the normal force (real)
  static constexpr hxint m = 8;      // exponent of the shear force (real)
  static constexpr hxint tf = 9;     // failure time (real)
  static constexpr hxint ep = 10;    // effective plastic strain at failure (real)
  static constexpr hxint nf = 11;    // force vectors stored for filtering (integer)
  static constexpr hxint tw = 12;    // time window of the filtering (real)
  static constexpr hxint words = 12;
};
struct Spww {
  static constexpr hxint first = 1;  // the first link (1 on); 0: no link
  static constexpr hxint count = 2;  // the number of links
  static constexpr hxint def = 3;    // the definition number (0: none)
  static constexpr hxint words = 3;
};
struct Spwlinkw {
  static constexpr hxint node = 1;
  static constexpr hxint kind = 2;
  static constexpr hxint next = 3;  // the next link, -1 after the last
  static constexpr hxint words = 3;
};
inline constexpr hxint spwrow = 1;       // a link's node is a row
inline constexpr hxint spwabsolute = 2;  // ... an absolute node number

// The number of welds (records of spotweldptr).
hxint spwcount();

// A link's node and kind.
struct Spwlink {
  hxint node = 0, kind = 0;
  bool operator==(const Spwlink&) const = default;
};
// The links of weld n (1..spwcount()) in chain order.
std::vector<Spwlink> spwlinks(hxint n);
// Weld n (1..spwcount()) takes links as its whole node list, in their
// order, in place of the links it had (none: the weld has no nodes, its
// first link 0). The welds behind it move up or down with their links, so
// that each weld's links stay contiguous, chained in order and in weld
// order, and spotweldnodes holds exactly the links in use.
void spwrelink(hxint n, const std::vector<Spwlink>& links);
// Whether a link of any weld names node (either kind).
bool spwnodeused(hxint node);

// The options of definition n (which exists) up to ";": "dx" ... "rz"
// (the flags, stored at once), "sn", "ss", "n", "m", "tf", "ep", "nf",
// "tw". An illegal option or the end of input clears the definition.
void spwdprops(hxint n);

// A node to move to a point: the "locc" selections of "spw".
struct Spwmove {
  hxint row = 0;
  double x = 0.0, y = 0.0, z = 0.0;
};

// The node selection of weld n (1..spwcount()) up to ";": "spwd", "ann",
// "node", "loc", "locc". The links read become the weld's whole node list,
// also after an error or the end of input. The "locc" nodes are returned
// in their order.
std::vector<Spwmove> spwcmd(hxint n);

// Prints weld n (1..spwcount()).
void spotwinfo(hxint n);

// The nodes of weld n in chain order, +row for a row, -number for an
// absolute number, up to the first link of neither kind; def its
// definition number. Empty for a weld without links or out of range.
std::vector<hxint> spwdnodes(hxint n, hxint& def);

// A generated spot weld ("spwf"): its point, its weld material and the
// materials of the two parts it joins. Work array spotweld holds 4 reals a
// generated weld: its node's row, the weld material, the two materials.
struct Spwfweld {
  double x = 0.0, y = 0.0, z = 0.0;
  hxint weldmat = 0, mat1 = 0, mat2 = 0;
};
// The most welds one "spwf" makes: more "eqsp" welds, or a "pnts" curve
// of more points, are refused.
inline constexpr hxint spwfmax = 2000;
// "spwf": the points (one in rectangular, cylindrical or spherical
// coordinates, "eqsp" points spaced evenly along a 3D curve, "pnts" the
// curve's own points, the last left out on request) and the materials;
// the material tables raised to them. A command places 2000 points at
// most: more ("eqsp" or a curve's points) are refused. False after an
// error or the end of input, with nothing changed.
bool spwfcmd(std::vector<Spwfweld>& welds);
// The record of a generated weld whose node is row.
void spwfput(hxint row, const Spwfweld& s);

// The row of the shells and 2-node beams of a material nearest a point (0:
// none).
hxint nearmatnode(double x, double y, double z, hxint material);

}  // namespace hx
