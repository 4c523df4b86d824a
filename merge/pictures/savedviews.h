// The saved views and the table of picture parameters of the merge phase:
// "sv" keeps the view (orientation, centre, zoom, perspective angle) in one
// of 30 slots, "shv" shows a kept view again, "dpic" prints the table of
// picture parameters (the view and the lighting) in the order in which
// "rpic" reads it back, and "rest"/"restore" returns to the start view, or
// to the fixed view of a fixed one. The slots are the start view at the
// phase's first entry of the run and again at its restart after "alltets".
#pragma once

#include "core/textfmt.h"

namespace hx {

inline constexpr int savedviewslots = 30;

struct Savedview {
  double rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double centre[3] = {0.0, 0.0, 0.0};
  double zoom = 1.0;
  double angle = 0.3;
};
struct Savedviews {
  Savedview slot[savedviewslots];
};
namespace merge {
inline Savedviews savedviews;  // the mutable instance: merge/ only
}
inline const Savedviews& savedviews = merge::savedviews;

// "sv", "shv", "dpic", "rpic", "rest", "restore".
void savedviewcmd(Wordview word);

// The per-run reset (registered at start-up by merge/hooks).
void savedviewsreset();

}  // namespace hx
