// The highlight of the computational window's index selection over both
// pictures of the open part. A snapshot of the selection goes into one of
// two buffers (selsnap: intervals next to a marked index absorbed, an empty
// direction taken whole), its classes are worked out for every reduced
// face, edge and node (selclass: 4 a selected line, 5 and 6 the faces of a
// selected volume next to a present or a deleted cell, 7 a selected
// surface, points for marks in all three directions), and the drawers
// redraw only what differs between the work buffer and the shown one,
// after which the buffers change roles. The hover highlight draws one
// reduced plane in pen colour 1 and leaves alone whatever the region
// highlight coloured.
//
// The wire-frame ("draw") pictures are highlighted; the hidden-line
// pictures carry no highlight yet (their stored visible pieces do not
// exist), but the buffers and hover entries change as if they did.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

struct Hilitestate {
  hxint cur = 1;    // the work buffer (1 or 2)
  hxint shown = 2;  // the buffer on the screen, 3 - cur
  // Per direction and buffer: index marks 1..301 and intervals 1..300 (1
  // selected, -1 selected but absorbed by a marked index, 0 not).
  hxint marks[3][2][302] = {};
  hxint ivals[3][2][301] = {};
  hxint anymark[3][2] = {};
  hxint anyival[3][2] = {};
  hxint haspoints[2] = {};
  // The reduced plane drawn as hover highlight, by direction (0 none).
  hxint hoverphys[3] = {};
  hxint hovercomp[3] = {};
};
namespace graphics {
inline Hilitestate hilitestate;  // the mutable instance: graphics/ only
}
inline const Hilitestate& hilitestate = graphics::hilitestate;

// The class arrays of both buffers in work array 38 over n reduced nodes,
// node (i, j, k) at position p = (i-1) + ni (j-1) + ni nj (k-1): faces normal
// to d and edges along d (d 0..2) with low corner p, and the point marks.
struct Hiliteclasses {
  std::int64_t* w = nullptr;
  hxint n = 0;
  std::int64_t& face(hxint b, int d, hxint p) const { return w[3 * n * (b - 1) + n * d + p]; }
  std::int64_t& edge(hxint b, int d, hxint p) const { return w[6 * n + 3 * n * (b - 1) + n * d + p]; }
  std::int64_t& point(hxint b, hxint p) const { return w[12 * n + n * (b - 1) + p]; }
};
// The arrays of the open part; false when work array 38 cannot hold them.
bool hiliteclasses(Hiliteclasses& c);
// The position of reduced node (i, j, k) in the class arrays.
hxint hilitepos(hxint i, hxint j, hxint k);

// The selection into buffer b with its any flags, and the classes of
// buffer b from the snapshot, the presence fields and the picture maps.
void selsnap(hxint b);
void selclass(hxint b, const Hiliteclasses& c);

// i = j = k: 0 the selection changed, -4 the same without the
// computational window, -2 and -3 the physical or the computational
// picture was drawn again, -1 the hover highlight removed (any other equal
// values: nothing); otherwise the hover highlight of the first positive
// argument's plane.
void regionhilite(hxint i, hxint j, hxint k);

// A new part: no hover highlight on the screen.
void hilitepartstart();
// The per-run reset (registered at start-up by graphics/hooks).
void hilitereset();

}  // namespace hx
