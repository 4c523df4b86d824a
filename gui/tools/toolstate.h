// What the tool windows share with one another and with the pickers: the
// marked point (the last point picked or accepted, with the one before it),
// the routing of a picked point to the active point list, the picked
// point's coordinates in the status field by the coordinate option, the requests
// they leave to the interface's idle moments, the XOR bracket of their
// marks and the count of open tool windows.
#pragma once

#include "core/types.h"

namespace hx {

// mode 1: the current point becomes the previous one and (x, y, z) the
// current one; 0: the same, the current one then unset (its coordinates
// kept); -1: mode := the current point's set flag (1 or 0) and x, y, z its
// coordinates; -2: the same of the previous one; other modes nothing.
void markpoint(hxint& mode, double& x, double& y, double& z);
// A picked point handed to the active point list: the point-list tool
// when its window is open (ptlistpick), else the point-set editor's while
// its panel is open; with neither open the point goes nowhere.
void addpickpoint(double x, double y, double z, hxint force);

// Whether a pick shows a cylindrical part's own (r, theta, z): in the part
// phases, for a part of cylindrical coordinates, when the active mode's
// coordinate option is "Local" ("Move Pts." 105 in that mode, else "Pick"
// 103).
bool picklocal();
// A picked point shown in the status field and kept for its readers
// (pickcoordshow mode 1, then mode 2): with picklocal as the part's own
// (r, theta, z) of kind 1, else in global Cartesian coordinates of kind 0.
// own tells that x, y, z are the part's own values (for a cylindrical part
// r, theta, z of its local system), else they are global Cartesian.
void pickcoordkeep(double x, double y, double z, bool own);

// The requests the tools leave to the interface main loop's idle moments
// (toolrequests), by bit: their marks drawn again after a new picture, a
// save's command text in portions, the set editor's members, the point-set
// editor's points and its two saves, the pick's highlight drawn again, the
// set editor's save.
namespace toolreq {
inline constexpr hxint overlay = 0x2, save = 0x4, setedit = 0x8, ptedraw = 0x10, ptedcurves = 0x20,
                       ptedsurf = 0x40, redrawpick = 0x80, setwrite = 0x80000000;
}
hxint toolrequests();
void toolrequest(hxint bits);  // OR-ed in

// What a list tool (listtool::, 1 to 4) does for the dispatcher: its marks
// drawn again, and the next portion of its save (which may ask again). A
// tool without them (none is built yet) answers nothing.
struct Listtoolcalls {
  void (*overlay)() = nullptr;
  void (*save)() = nullptr;
};
void setlisttoolcalls(hxint tool, Listtoolcalls calls);
// The action of one of the other bits (setedit, ptedraw, ptedcurves,
// ptedsurf, setwrite); none registered: the bit is dropped. redrawpick
// draws the pick's highlight again unless the save-surfaces tool is open.
void settoolaction(hxint bit, void (*action)());

// One pass over the requests: the marks of the first open list tool (its
// bit cleared after it), the saves of the open list tools in order (the bit
// cleared before, so that a save going on asks again), then the other bits
// in their order, each cleared before its action. True when a bit was set.
bool tooldeferred();

// Mode 1: the physical window's XOR drawing of a tool's marks begins (thin
// lines); mode 0: it ends, and the window of list tool tool is current
// again when it is open. Other modes nothing.
void tooloverlay(hxint mode, hxint tool);

// A tool window opened (1) or closed (0): the count of open tool windows,
// kept while the control panel is there (it offers the "Point List"
// choice while a tool is open). 0, nothing counted, without the panel.
hxint toolbusy(hxint open);

// The per-run reset.
void toolstatereset();

}  // namespace hx
