// The redraw dispatch of the merge and part phases: a picture window drawn
// again without a command, from what the last full picture left behind
// (projections, depth rasters, stored segments), by the picture state that
// the picture commands remember. The physical window of the merge phase
// (redrawmerge), the physical and computational windows of the part phase
// (redrawpart), and the quick redraw of the stored segments of the
// computational hidden-line picture (segredraw).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// What the picture commands remember for the redraw.
struct Redrawstate {
  hxint mrgpicstate = 0;   // 1 "poor", 4 "display", 5 "draw", 6 "view"; else none
  hxint partpicstate = 0;  // 2 "draw", 4 "display", 6 "view"; else none
  hxint compkind = 0;      // the computational picture: 2 lines, 4 hidden lines
  hxint mrgproject = 0;    // the merge picture must be projected again
  hxint partsetup = 0;     // the part's display picture must be set up again
  hxint idxrefresh = 0;    // the computational hidden-line picture must be computed again
  hxint titleflag = 1;     // bit 0: titles are drawn
  hxint meshflag = 0;      // the open part has a mesh to show
  hxint facelists[3] = {0, 0, 0};
  hxint patchoutline = 0;  // masked patches as outline polylines, else thinned grids
  hxint comptriad = 1;     // the triad of the computational window
  hxint ijklabels = 0;
  hxint axes = 0;          // 1 or more: the physical picture carries coordinate axes
  hxint partnodes = 0;     // nodes of the open part (the product of its index counts)
  hxint plate = 0;         // 1: the open part is a plate or disk part (no k direction)
  // The mapping the stored segments of the computational window were made
  // for and the current one: x low, y low, x high, y high, each stored then
  // current.
  double segmap[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  hxint segcount = 0;
};
namespace graphics {
inline Redrawstate redrawstate;  // the mutable instance: graphics/ only
}
inline const Redrawstate& redrawstate = graphics::redrawstate;
// The open part's projection is made: a mesh of the given number of nodes
// to show, drawn as a block part's (not a plate's).
void redrawpartmesh(hxint nodes);
// The same for a plate or disk part, drawn flat in its plane.
void redrawplatemesh(hxint nodes);
// The part pictures that "draw" made: the physical one, the computational
// one (lines), or both.
void redrawpartdrawn(bool phys, bool comp);
// The kinds of the part pictures drawn last, for the redraw: physical 2
// wire frame, 4 hidden lines, 6 shaded; computational 2 lines, 4 hidden
// lines; 0 leaves a window's kind as it is.
void redrawpartkinds(hxint phys, hxint comp);
// A part starts: neither window of the part phase shows a picture of it
// (the kinds 0), so that a redraw draws nothing until its first picture.
void redrawpartnone();
// The merge picture that "draw" (5) or "poor" (1) made.
void redrawmergedrawn(hxint state);
// The counts of the polygons of work array specpoly that the merge pictures
// draw: 4-word, 8-word and 12-word ones.
void setfacelists(hxint n4, hxint n8, hxint n12);
void redrawstatereset();
// The label kinds of the part picture: the shared display list, unless it
// holds the exploded display.
std::vector<hxint> partlabels();

// The calls up of the redraw, registered at start-up: the part picture's
// set-up (the part phase), a new picture of the pick-label registry and the
// outlines of the other parts (picking), and of the windows: whether the
// picture window is the main graphics window, its drawing area, the
// character size in window units and the X layer's empty hook.
struct Redrawhooks {
  void (*partpicsetup)() = nullptr;
  void (*picklabelnew)() = nullptr;
  void (*drawoutlines)(double x0, double y0, double w, double h) = nullptr;
  bool (*ismainwin)() = nullptr;
  void (*picviewport)(double& x0, double& y0, double& w, double& h) = nullptr;
  void (*charsize)(double& w, double& h) = nullptr;
  void (*xnoop)() = nullptr;
};
// The part phase registers the set-up, the interface the rest.
void setpartpicsetup(void (*f)());
// A new picture for the pick-label registry of the current window.
void picklabelstart();
void setredrawui(const Redrawhooks& h);
void redrawhooksmissing(Hooknames& missing);

// The first capacity of a hidden-line segment store from its room: at least
// 4096 segments, so that a store whose room is 0 or less still grows when a
// pass overflows it.
hxint hlcapacity(hxint raw);
// The line width of a redraw: the line thickness rounded, or 1 below 2.
hxint redrawwidth(double thickness);
// The line width of the pictures (redrawwidth of the line thickness) while
// it lives, and back to the width it found.
struct Picwidth {
  hxint saved = 1;
  Picwidth();
  ~Picwidth();
  Picwidth(const Picwidth&) = delete;
  Picwidth& operator=(const Picwidth&) = delete;
};
void redrawmerge();
// window "p" the physical, "c" the computational window.
void redrawpart(std::string_view window);
// The stored segments (x1, y1, x2, y2, colour index), mapped anew when the
// mapping changed (a zero stored extent keeps them as they are), drawn
// straight into the X window.
void segredraw(double map[8], hxint ndraw, hxint nscale, double* segs);

}  // namespace hx
