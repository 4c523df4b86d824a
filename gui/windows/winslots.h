// The window slot table: every window of the interface is addressed by a
// slot number from 1 to 32, never by its X window. Slots 1 to 20 have fixed
// roles (1 the command text window, which lives inside the menu window of
// slot 2; 3 help; 4 dialogue; 5 environment; 8 computational; 9 physical;
// 10 line editing; 11 2D curves; 14 the history table; 16 to 19 the
// history windows; 20 the slice window); 21 to 32 are handed out to tool
// windows. Beside it: the pending redraws by slot, the window under the
// pointer, the opening and closing of the fixed windows on the frames of
// the window layout, and what a modal event loop does with the events it
// does not handle.
#pragma once

#include <string_view>

#include "core/types.h"
#include "gui/windows/winlayout.h"

namespace hx {

inline constexpr hxint winslots = 32;
// The fixed slots of the line-editing and 2D-curve windows.
inline constexpr hxint lineeditslot = 10, curves2dslot = 11;

// Empties the slot table and the pending redraws; the pointer slot and the
// event window become 0, and no backing store is chosen for the picture
// windows.
void winreset();
// The backing store of the picture windows (the physical, computational and
// extra picture windows) as "-backing" chooses it: 1 when mapped, 2
// always; -1 none chosen (the X layer's default then).
void setpicbacking(hxint mode);
hxint picbacking();
// The window number in slot |n| (0 with the interface off, for an empty
// slot or |n| above 32); a negative n first makes it the drawing target.
hxint winsel(hxint n);
// Stores window number w in slot n; n = 0 takes the first free slot of 21
// to 32 and returns it in n (none free: w is kept in entry 0, n stays 0);
// w = 0 empties the slot. A negative n does nothing.
void winslotset(hxint& n, hxint w);
void winslotswap(hxint a, hxint b);
// Stores a new window w in slot n as winslotset does; when n asks for a
// dynamic slot and none is free, w is destroyed, the bell rings and 0 is
// returned (else w).
hxint winslotclaim(hxint& n, hxint w);
// Defers a flush and makes window number w the drawing target.
void winsetnum(hxint w);
// -1 when window w (positive) is held by a slot, else 0.
hxint iswinslot(hxint w);
// The first slot holding window w; -1 for none or w = 0.
hxint winslotof(hxint w);
// The window the pointer last entered, and the slot holding it (0 none).
hxint eventwin();
hxint eventslot();
// An input change to window w: the slot the pointer left (0 for none).
hxint enterwin(hxint w);
// The slot under the pointer after a motion in the event window; left is
// the slot the pointer left (0 for none).
hxint pointerslot(hxint& left);
// Marks a redraw of window w pending and takes every further redraw
// waiting at the head of the event queue the same way; w ends as the
// window of the last one taken. Redraws of windows of no slot are dropped.
void winexposemark(hxint& w);
// The window of the first pending redraw in slot order, its mark taken
// off; 0 for none. takeexpose: the same for slot n alone.
hxint nextexpose();
hxint takeexpose(hxint n);
// Creates and shows the window of a fixed slot on a frame (y upwards on
// the screen) with its title: its minimum size from the layout, the aspect
// and the chosen backing store of the picture windows, the input it
// reports; slot 0 takes a dynamic
// slot. Returns the window number (0 when the X layer has no record free,
// or when no dynamic slot is free: the window is destroyed then and the
// bell rings).
hxint winopen(hxint x1, hxint x2, hxint y1, hxint y2, std::string_view title, hxint slot);
// The rectangle of the window of slot s as it stands now (false when the
// slot is empty or the window has no size yet).
bool winframenow(hxint s, Frame& f);
// The current window's place (as winframenow gives it) kept as its fixed
// slot's frame of the layout, so that the saved layout and a window opened
// again follow a move or a resize; a window of no fixed slot is left.
void winresized();
// Destroys window w; a fixed window's last place and size go into its
// frame of the layout, its slot is emptied and its state forgotten.
void winclose(hxint w);
// Forgets what is kept for the window of fixed slot n: the Help window's
// lit arrow (3), the dialogue and its text (4), the picture dispatcher's
// last slot (8); other slots keep nothing yet.
void winstateclr(hxint n);
// An event that a modal event loop does not handle itself: dropped (a
// data-file request of another program is refused by the X layer, which
// says so once).
void unhandledev(hxint code, hxint value, hxint x, hxint y);
// A pointer position on the screen (y upwards, bottom row 1) in pixels of
// window w (y upwards, bottom row 0).
void winlocal(hxint w, hxint& x, hxint& y);
// Moves the pointer to the centre of the window of fixed slot n.
void pointertowin(hxint n);
// -1 when the pointer lies on none of the open fixed windows (the command
// text, help, dialogue, history, line-editing, picture and 2D-curves
// windows, their places and sizes as they stand now, edge pixels
// included) other than window w, else 0.
hxint pointerfree(hxint w);

}  // namespace hx
