// What the list tools' windows share: the window of a tool in a dynamic
// slot (opened at the bottom right of the screen with a fixed size, the
// icon name "Pick", the tool's window word set and one more busy tool;
// closed the other way round), its place on the screen, the events every
// such window treats alike, and the push buttons of their panels.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/types.h"
#include "gui/tools/picknode.h"

namespace hx {

struct Toolframe {
  hxint slot = 0;        // 0 while the window is not open
  hxint ox = 0, oy = 0;  // the window's place on the screen
};

// Whether the window is open.
bool toolframeup(const Toolframe& f);
// Opens the window of list tool tool (listtool::; 0 another tool's) of w x
// h pixels with its title and icon name, makes it the drawing target:
// false when it cannot open.
bool toolframeopen(Toolframe& f, hxint tool, hxint w, hxint h, std::string_view title,
                   std::string_view icon = "Pick");
// Destroys the window and frees its slot.
void toolframeclose(Toolframe& f, hxint tool);
// The window's place recorded.
void toolframeorigin(Toolframe& f);
// The events every tool window treats alike: moved (its place), the
// pointer's crossings and motions (nothing), the close request (close),
// an expose (its place, then redraw). True when the event was one of them;
// otherwise the window is the drawing target and the event goes to its
// panel.
bool toolframeevent(Toolframe& f, hxint code, void (*redraw)(), void (*close)());
// A pointer or key event of the window (its place on the screen, y upwards,
// as the main loop gives it) to the widgets of the panel main.
void toolframewidgetevent(const Toolframe& f, hxint main, hxint code, hxint value, hxint x, hxint y, hxint& owner,
                          hxint& item, hxint& flags);
// The start of a tool window's event: while the window is closed any event
// but the close request opens it (open with request 1) and records its
// place; then the events every tool window treats alike (toolframeevent);
// the rest goes to the widgets of the panel main. True, with the widget
// event's owner, item and flags, when the tool has that event to act on.
bool toolframewidgets(Toolframe& f, hxint main, hxint code, hxint value, hxint x, hxint y, hxint (*open)(hxint),
                      void (*redraw)(), void (*close)(), hxint& owner, hxint& item, hxint& flags);
// The save controls (the box savebox) shown in place of the list controls'
// buttons of the panel main, or (on false) back; the panel drawn again.
void toolsavecontrols(const Toolframe& f, hxint main, hxint savebox, std::initializer_list<hxint> buttons, bool on);
// A push button of the current box with its label; a caption (a text
// item) of the current box.
hxint toolbutton(const char* label);
// A text field of the current box with its label, width and most
// characters, Return in it moving nowhere else.
hxint toolfield(const char* label, hxint width, hxint maxlen);
hxint toolcaption(const char* text);
// The viewing ray under screen pixel (x, y) of the physical window for the
// tools' picks; false without one (a ray of no length says " Internal
// error").
bool toolpointerray(hxint x, hxint y, Ray& r);
// An item's width, or its height.
hxint toolitemsize(hxint item, bool height);
// A row of items placed from x at height y, gap pixels apart; its width.
hxint toolrow(hxint x, hxint y, hxint gap, std::initializer_list<hxint> items);

// The panel of a list window: its list controls ("Save", "Quit", the
// question, "Yes") in a row at the top (their row's width in width), then,
// once the caller has made its list table, the save box (built before) over
// them, the list from height listy and the panel main sized to hold them
// all with margin pixels round (width and height); the current box closed.
struct Toollistpanel {
  hxint save = 0, quit = 0, yes = 0;
  hxint width = 0, height = 0;
};
Toollistpanel toollistcontrols(const char* question, hxint margin, hxint gap);
void toollistplace(Toollistpanel& p, hxint main, hxint savebox, hxint list, hxint listy, hxint margin);

}  // namespace hx
