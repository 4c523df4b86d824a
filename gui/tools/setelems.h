// The set editor's element kinds in the merge picture: the shown shells
// and beams of the display lists (first and second order) by their corners' window
// pixels, the editor's mode applied to those the filled lasso holds by the
// "Nodes Required" count (shells: the corners inside, repeated corners
// each time, or with "Mid" the centre), and their highlights in XOR
// (`facestar` over a shell, the line or two lines of a beam).
#pragma once

#include <vector>

#include "core/types.h"
#include "gui/tools/lassofill.h"

namespace hx {

// Whether the lasso takes a kind through these routines: shells, beams,
// quadratic shells and quadratic beams.
bool setedelemkind(hxint kind);

// One shown element: its number in its kind, its 4 corners (2 nodes for a
// beam, 3 for a quadratic beam) as node rows and window pixels (y upwards),
// whether each corner and the centre of 4 corners are visible in the
// picture's raster (always without one).
// The entry is the element's position in its display list; counted, when
// not 0, the corners that the count reads (the first ones).
struct Elempixel {
  hxint number = 0, nodes = 0;
  hxint row[4] = {0, 0, 0, 0};
  hxint px[4] = {0, 0, 0, 0}, py[4] = {0, 0, 0, 0};
  bool seen[4] = {true, true, true, true};
  bool midseen = true;
  hxint entry = 0, counted = 0;
};
// The shown elements of a kind (shells, beams and their quadratic kinds)
// of the merge picture:
// their class switched on, their material and part shown, with their
// visibility in the raster of a "display" or "view" picture; none for the other
// kinds.
std::vector<Elempixel> mrgelempixels(hxint kind);
// A range of entries of a display list (first order 6 words an entry,
// second order 11), first to last - 1 from 0: the class switch it follows
// (drawset.classes), the nodes taken and their words; the shown ones (their
// material and part shown, every node in the node table) by their pixels,
// their numbers the entries' element numbers; none with the class off.
struct Entryrange {
  bool second = false;
  int cls = 0;
  hxint first = 0, last = 0, nodes = 0;
  hxint word[4] = {0, 0, 0, 0};
};
std::vector<Elempixel> mrgentrypixels(const Entryrange& l);

// How many of the element's visible nodes (its first counted ones) the map holds; with the count
// "Mid" (setedmid) on an element of 4 corners: setedmid when the centre
// pixel (the mean of the corners' pixels) is in the map and the centre
// visible, else 0.
hxint elemcount(const Lassomap& map, const Elempixel& e, hxint required);
// The editor's mode applied to the elements whose count reaches the
// required one: Add sets the members not yet in, Remove clears the
// members, Toggle flips; the positions in elems of those changed are
// listed. Returns their count.
hxint selelems(const Lassomap& map, const std::vector<Elempixel>& elems, hxint required, hxint mode,
               std::vector<std::size_t>& changed);

// The editor's mode applied to member number: Add sets it, Remove clears
// it, Toggle flips it; true when it changed.
bool setedapply(hxint number, hxint mode);

// The lines of `facestar` over 4 corners (pixels and node numbers): from
// the centre of the distinct corners (all four; the three others when a
// corner's node is the next corner's) to each corner whose node differs
// from the next corner's (corner 4's next is corner 1); x1, y1, x2, y2 a
// line.
std::vector<hxint> facestarlines(const hxint px[4], const hxint py[4], const hxint nodes[4]);
// The highlight of an element in the current drawing mode: `facestar`
// over a shell, the line of a beam, the two lines of a quadratic beam.
void elemmarker(const Elempixel& e);

}  // namespace hx
