// The physical window (slot 9, "Physical") and the picture windows' control:
// the drawing area inside the window's frame (viewport 1, by the ratios of
// the nominal to the actual size), the drawing area of the active kind of
// picture for the picking and dragging code, and the "Window Control" menu
// of button 3 (clone, create by frame, free or link a child) over the
// records of the eight picture windows (1 the physical window itself).
#pragma once

#include "core/types.h"
#include "graphics/devices/picwin.h"
#include "gui/windows/winlayout.h"

namespace hx {

// The control panel's Picture choices (gui/dialogues/menudata's panelopt).
namespace picchoice {
inline constexpr hxint wire = 7;
inline constexpr hxint hide = 8;
inline constexpr hxint fill = 9;
}  // namespace picchoice

// The physical window's geometry in nominal pixels.
struct Physgeom {
  double w = 0.0, h = 0.0;    // actual size
  double wn = 0.0, hn = 0.0;  // nominal size
  double rx = 1.0, ry = 1.0;  // nominal / actual
  double bx = 0.0;            // the scaled frame width
  double llx = 0.0, lly = 0.0, urx = 0.0, ury = 0.0;     // the frame's corners
  double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;  // the drawing area
};
// The geometry of a window of actual size w x h and nominal wn x hn with the
// interface margin b (0 for a size below one pixel).
Physgeom physgeom(double w, double h, double wn, double hn, double b);
// The interface margin of the picture windows' frames.
inline constexpr double physmargin = 3.0;

// Sets up the physical window on the pixel frame: create = 1 opens it in
// slot 9 first. The current window's geometry gives viewport 1 and the
// physical drawing area. 0 when slot 9 has no window.
hxint physwinsetup(hxint left, hxint right, hxint bottom, hxint top, hxint create);
// The last set-up's geometry; a saved one made the physical window's again
// (viewport 1 and the drawing area with it).
const Physgeom& physgeomnow();
void setphysgeom(const Physgeom& g);
// The physical window's part of the geometry refresh (winresized): its
// drawing area so far becomes the previous one, and the window's new size
// w x h is taken into its geometry (the nominal size kept), so that the
// next redraw sees whether the area changed. Nothing else before the
// window was first set up.
void physresized(hxint w, hxint h);

// The drawing area of the active kind of picture by the interface's phase
// code: 3 and 5 the drawing area; 4 and 6 the whole window with fast
// graphics or the "Fill" picture, the drawing area with "Wire" or "Hide",
// the outputs unchanged with no Picture choice; other phases all 0.
void picviewport(double& x0, double& y0, double& w, double& h);
void picviewportfor(const Physgeom& g, hxint phase, double& x0, double& y0, double& w, double& h);

// A picture window's record (1-8) and its saved view: what the live state
// held when the window was last current, and the control panel's choices
// with it.
struct Picwinrec {
  bool inuse = false;  // set up from the configuration file, or its window made
  hxint xwin = 0;      // its X window (0 none)
  hxint framereq = 0;  // 0 none, 1 create by frame armed, 2 link pending
  hxint parent = 0;    // 0 none
  hxint link = 0;      // the window it was linked to by the file (0 none)
  hxint fast = 0, motion = 0, picture = 0;  // fast graphics 10 or 0; motion 11-14; picture 7-9
  Viewblock block;
  Physgeom geom;  // its drawing area
  Frame frame;    // its place on the screen
  hxint digits[11] = {};  // the settings digits the file gave (all 0 when none)
  bool given = false;     // the file gave them
  bool layout = false;    // window 1 set up by the layout alone (no line of the file)
};
Picwinrec& picwinrec(hxint i);  // i clamped to 1-8
// The picture window the menu works on: the current one (graphics/devices/picwin),
// window 1 while none is.
hxint menupicwin();

// The window sub-menu, built once and set for the current picture window
// (with a parent "Free Child" alone active, else the other two); its menu.
hxint winmenubuild();
// Carries out entry 81 ("Clone Window"), 82, 83 or 84; others nothing.
void winmenuact(hxint value);
// Shows "Window Control" with the sub-menu and carries out the choice.
void winpopup();
// Completes an armed "Create by Frame" of the current picture window when
// a frame drag of the view begins: the user drags a square frame and a new
// picture window opens there as the current one's child (unlinked when
// that cannot be made).
void winbyframe();
// Completes the pending "Link Child" requests: each window asking, other
// than the current one, becomes the current one's child; every request is
// cleared.
void winlinkpend();

// The per-run reset.
void physwinreset();

}  // namespace hx
