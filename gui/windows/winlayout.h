// The window layout: the frames of the fixed windows and the minimum sizes
// of the fixed slots, computed from the screen, the window decorations and
// the interface font, and the two passes that apply the window
// configuration file to them (pass 0 raises minimum sizes, pass 1 sets
// frames and keeps the picture windows' frames, settings digits and view
// rotations for their saved views).
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

// A window's place in screen pixels, y counted upward from the bottom.
struct Frame {
  hxint x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool operator==(const Frame&) const = default;
};

// The frames the layout keeps.
namespace wframe {
inline constexpr int command = 0, menu = 1, help = 2, dialogue = 3, graphics = 4,
                     computational = 5, physical = 6, lineediting = 7, curves2d = 8, history = 9,
                     history16 = 10;  // and the three after it, the history windows 16 to 19
inline constexpr int count = 14;
}  // namespace wframe

// A picture window's entry of the configuration file, for its saved view.
struct Picwinconf {
  bool given = false;
  Frame frame;
  hxint digits[11] = {};
  std::vector<std::pair<hxint, double>> rotations;  // axis 1..3, degrees, in order
};

struct Winlayout {
  Frame frames[wframe::count];
  hxint minw[20] = {};  // by slot, 1 to 19
  hxint minh[20] = {};
  hxint picsize = 0;    // the picture size used
  Picwinconf pics[9];   // picture windows 1 to 8 as read in pass 1
  hxint colourblind = 0;
  bool linewidthgiven = false;
  hxint linewidth = 0;
};

// A picture window's saved view as the file keeps it.
struct Picwinsave {
  bool inuse = false;
  Frame frame;
  hxint digits[11] = {};  // the first is replaced by the linked window's number
  hxint link = 0;         // the record (1 to 8) of the linked window, 0 none
  double rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // the view's orientation, by columns
};

// What the layout takes from the start-up and the X layer.
struct Layoutinput {
  hxint border = 0;       // b, the window border width
  hxint title = 0;        // t, the title-bar height
  hxint picsize = 0;      // s, the requested picture size
  hxint screenw = 0, screenh = 0;
  hxint margin = 3;       // the interface margin
  hxint charw = 0, fonth = 0;  // the interface font
  double header = 30.0;   // the computational window's header height
  hxint envminw = 0, envminh = 0;  // the environment window's own minimum size (0: none)
};

// The layout of the run, set by the start-up; the windows open on its
// frames and a closed fixed window leaves its last place in its frame.
const Winlayout& winlayoutnow();
void setwinlayoutnow(const Winlayout& l);
void setlayoutframe(int frame, const Frame& f);
// The per-run reset.
void winlayoutreset();

// The default minimum sizes of the fixed slots.
void layoutminsizes(Winlayout& l, double header);
// The default frames from the current minimum sizes (the layout between the
// two passes of the file).
void layoutframes(Winlayout& l, const Layoutinput& in);
// Applies the lines of the configuration file in pass 0 or 1 on a screen of
// w by h pixels; reading stops at a minimum size or frame that does not fit.
void winload(Winlayout& l, const std::vector<std::string>& lines, hxint pass, hxint w, hxint h);
// The whole layout: minimum sizes, pass 0, the frames, pass 1.
Winlayout winlayout(const Layoutinput& in, const std::vector<std::string>& lines);

// The rotations about x, y and z (axis 1 to 3, degrees) that make up the
// orientation matrix (by columns), the larger of the two first rotations
// first; rotations of at most 1e-5 radians are left out.
std::vector<std::pair<hxint, double>> rotangles(const double (&a)[9]);
// The lines of the file: the picture windows in use numbered 1, 2, ... in
// record order (records 1 to 8 of pics, 0 unused) with their rotations, the
// fixed windows, then "icblind" and "thlin" when they apply.
std::vector<std::string> winsavelines(const Winlayout& l, const Picwinsave (&pics)[9],
                                      double linewidth);
// Writes the file (a temporary renamed over the old one) and says so in the
// text window: "Saving window configuration", or "Cannot save
// configuration" when it cannot be written (the old file kept, the run
// goes on). False then.
bool winsave(const std::string& name, const Winlayout& l, const Picwinsave (&pics)[9],
             double linewidth);

}  // namespace hx
