// The extent of the shown surfaces and the display grids of the unbounded
// ones. Planes, cylinders, cones, paraboloids of revolution and extruded 2D
// curves have no extent of their own: the box of the other geometry gives
// them one (a plane is drawn as a square as large as the box's diagonal,
// centred where the box centre falls on it), and their display grids are
// made again to cover that box.
#pragma once

namespace hx {

// Widens the box (least x, y, z; greatest x, y, z) by the stored box of
// every shown surface (display word 1).
void surfextent(double lo[3], double hi[3]);
// The box from the surfaces and their display grids. An empty box (a least
// value above its greatest) is built from the shown unbounded surfaces
// alone; with mode 1 a given box is widened by the points that the shown
// unbounded surfaces give from its centre. A coordinate of no extent is
// widened by half the largest scaled extent (axscale: the picture's axis
// scale factors) on both sides. Then mode 1 makes the grid of every shown
// surface again and merges the grids and the stored boxes into the box;
// mode 0 makes only the grids of the surfaces to be placed (display word
// 2), which become shown. True when a surface contributed to the box or a
// coordinate was widened: the picture is to be fitted to it. An empty box
// after the surfaces' share comes back unchanged, with false.
bool surfextent(double lo[3], double hi[3], int mode, const double axscale[3]);
// Brings the extents of the shown surfaces up to date: every surface shown
// but not yet placed (display word 2) is placed (word 1), so that it counts
// as active also while no picture is drawn, and the display grids of the
// unbounded ones among them are made over the box of the shown surfaces.
void surfextentshown();

}  // namespace hx
