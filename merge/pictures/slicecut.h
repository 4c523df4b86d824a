// The section of the merged mesh by the slicing plane of "slice": after the
// commands of every phase took the word and the slicing is on, every brick
// of both kinds is cut into section polygons in the work array of slice
// polygons for the pictures.
//
// The array is laid out in two sections: the polygon records (10 words a
// polygon, see part/slice.h) in its first 10 K words, then the section
// points, 6 words of room a point, whose x, y and z lists follow each other
// from the start of the second section once the cut is made.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

struct Slicestate {
  hxint npoly = 0;  // section polygons
  hxint npt = 0;    // section points
  hxint room = 0;   // polygons the first section holds (K)
};
namespace merge {
inline Slicestate slicestate;
}

// Cuts the merged mesh when the slicing is on; with no bricks the counts
// are 0. Called after "slice" was taken.
void mrgslice();
// The section point p (from 1) of the last cut.
void slicepoint(hxint p, double c[3]);
// The last cut for the view picture: its polygon records and count, its
// points' coordinates; false when the slicing is off or nothing was cut.
bool slicesection(const std::int64_t*& recs, hxint& npoly, std::vector<double>& x, std::vector<double>& y,
                  std::vector<double>& z);
void slicereset();

}  // namespace hx
