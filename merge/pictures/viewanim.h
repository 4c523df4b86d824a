// The view animation of the merge phase ("av", "avc"): the merged mesh is
// drawn frame after frame while the view moves through a list of saved
// views. Between two views the orientation turns about the one axis that
// carries the first view's orientation into the second, and the centre,
// zoom and perspective angle move linearly ("av") or with a cosine ease
// ("avc"). With pictures off the first frame sets the view and the
// animation stops there.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

inline constexpr int animviewsmax = 30;

struct Viewanim {
  hxint mode = 1;  // 1 "av", 2 "avc"
  hxint n = 0;     // views in the list
  hxint views[animviewsmax] = {};   // slot numbers from 1, v(1) .. v(n) in views[0] ..
  hxint frames[animviewsmax] = {};  // frames[k]: the frames of segment k (typed + 1); frames[0] 0
  hxint k = 0;        // the segment under way (views v(k), v(k+1)); 0 when none
  hxint counter = 0;  // frames drawn in the segment
  double step = 0.0, t = 0.0;
  double rel[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // R(b) R(a)^T of the segment
  double theta = 0.0;
  double axis[3] = {0.0, 0.0, 1.0};
  double s = 1.0, w = 0.0;  // the weights of the segment's first and second view
  char word[8] = {'d', 'i', 's', 'p', ' ', ' ', ' ', ' '};  // the picture word of each frame
};
namespace merge {
inline Viewanim viewanim;  // the mutable instance: merge/ only
}
inline const Viewanim& viewanim = merge::viewanim;

// "av", "avc": the operands, then the frames, each drawn by its picture word.
void animcmd(Wordview word);

// The steps of the animation on its state: the segment set-up, run when
// the frame counter has reached the segment's count (false when the last
// segment is done: the animation ends with k 0), and one frame, which puts
// the interpolated view into the view state.
bool animsegment();
void animframe();

// The rotation by angle about the unit axis (column after column).
void axisrotation(const double axis[3], double angle, double m[9]);

// No animation under way (the phase's first entry and its restart).
void viewanimreset();

}  // namespace hx
