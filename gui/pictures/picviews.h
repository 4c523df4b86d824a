// The saved views of the physical picture windows. One live picture state
// exists and every picture routine draws from it into window slot 9, so
// each picture window (1 the physical window of the start-up, 2 to 8 its
// clones and the windows of the configuration file) keeps a saved view:
// making another window current saves the live state into the old one's
// view, loads the new one's, and moves the new window into slot 9; the
// window that was there takes the slot the new one left. The control
// panel's fast-graphics, motion and picture choices go with each view.
//
// Not kept with a view: the tools' overlays around a switch and the
// lighting and grid switches of the shaded pictures.
#pragma once

#include "core/types.h"
#include "gui/windows/winlayout.h"

namespace hx {

// The active picture window: the one the user last chose by clicking in it.
hxint picwinactive();
// The X window of picture window n (0 for n outside 1 to 8, or while none
// is current); the picture window whose view holds X window w (0 none).
hxint picwinnum(hxint n);
hxint picwinof(hxint w);

// Makes picture window n current (status 0), or leaves everything with
// status 1 when n is outside 1 to 8 or has no window. The first call takes
// the live state into window 1 (or the active window), with the saved
// orientation of the file while the live one is the identity.
void winviewload(hxint n, hxint& status);
// Saves the live state into window n's view: mode 0 all of it (the panel's
// choices read into the current window's view first); mode > 0 the view
// alone, n keeping its picture switches and axis scale factors; mode < 0
// as 0, n keeping its orientation and picture switches.
void winviewsave(hxint n, hxint mode);
// Sets up window n's view (1-8) from a frame and the eleven settings
// digits of the configuration file; its orientation the identity.
void picwinpreset(hxint n, const Frame& f, const hxint (&digits)[11]);
// Rotates window n's saved orientation about axis 1, 2 or 3 by degrees.
void picrotate(hxint n, hxint axis, double degrees);

// A new picture window of w x h at (x, y) (y of its lower edge from the
// bottom of the screen) with the current view, made current and active;
// link asks that it be linked to the current one. Its X window, or 0 with
// status 1 (no physical window), 2 (all eight in use) or 3 (it could not
// be made).
hxint picwinclone(hxint x, hxint y, hxint w, hxint h, hxint link, hxint& status);
// Closes window n: status 1 when n has no window or is the only one open;
// a current n hands over to the lowest other window.
void picwinclose(hxint n, hxint& status);
// Closes every picture window (the control phase has none): the live view
// saved into the current window's view first (window 1's when it has a
// window), each window's place kept; the views stay in use, so that the
// next physical window made (physwinsetup) makes them again. No window is
// current or active afterwards.
void picwinsclose();
// Gives window n's view the live scene box while it has none.
void picboxinit(hxint n);
// An event of the window of picture window n while it is not in slot 9:
// -1 when it was taken.
hxint clonewinevent(hxint code, hxint value, hxint x, hxint y, hxint n);
// The windows of the file that have none yet made (the main loop runs it
// while asked to: setpicwinsnew); while the scene has a box each is drawn
// centred by the command text it builds ("r 0 center" after its view
// code), and the window current before is selected again after them.
void physwinnew();
void setpicwinsnew(bool on);
bool picwinsnew();
// The picture windows of the bits of mask (bit i - 1 window i) that have a
// window drawn again: each one's view code and "rx 0" appended to the
// built command text, then the view code of the current window.
void picviewcmd(hxint mask);

// The user drags a square frame on the screen with button 1, starting at
// size and at least minimum pixels: its lower left corner and size (false
// when there is no physical window or the screen cannot be drawn on).
bool framepick(hxint& x, hxint& y, hxint& size, hxint minimum);

// The per-run reset.
void picviewsreset();

}  // namespace hx
