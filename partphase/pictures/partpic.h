// The pictures of the part being defined: the set-up of the part picture
// that the redraw asks for (the scene box of the open part and the fit of
// the view), and the picture words of the block, cylinder and blude loop:
// "draw" (kind 5) draws the wire frame in the physical window and the
// reduced lattice in the computational window, "poor" (2) the same with the
// computational hidden-line passes after it, "disp"/"display" (4) the
// hidden-line pictures of both windows, "tvv" (6) the shaded picture with
// the computational hidden-line picture, "zzz" (8) and "zzzz" (10) only the
// computational one (the physical window only records the kind); any other
// word of the picture path ("zv", "help" ...) draws no new kind, only the
// windows that are off again after the part changed. "comp", "phys" and
// "both" choose the windows of the next picture; the view words
// (partphase/pictures/partview) change the views of those windows. Every word of
// the picture path brings the part's preview up to date first, pictures on
// or off. The views are fitted to the part at its first picture in its loop
// (or when its scene was empty) and kept after: later changes of the part
// keep the user's view. Before each picture the physical window is made
// ready: its viewport, the raster image at its size, the lighting of the
// screen and room in its stored picture data for the image; a window that
// cannot be opened ends the part's loop. A hidden-line pass whose store is
// too small stops the picture; its store grows 6.25 times and the picture
// goes on from that pass.
#pragma once

#include "core/types.h"

namespace hx {

void partpicsetup();
// The next projection fits the computational view to the part's index
// space anew (the loop entered), and the physical view too for a new part.
void partpicfitnext(bool newpart);
// A part starts: the picture kinds of both windows are cleared, those a
// window that is off draws again and those the redraw draws, so that no
// picture kind of an earlier part is drawn of the new one (a block part's
// display picture while a plate is open, which the plate has no depths
// for).
void partpicnewpart();
// A picture word of the part loop. "refresh" draws the picture drawn last
// again, the part brought up to date first. False when the physical window
// could not be made ready: the loop ends there, as at a leaving word.
bool partdisplay(const char* word);
// With pictures on: the physical window made ready for a picture
// (" error - cannot open physical window for graphics" when its viewport
// cannot be selected; a raster image that cannot be made fails silently),
// the lighting set up for the screen and the stored picture data given
// room for the image: b + 16 b / d + 8210 words, b the image's 32-bit
// words, d its bits per pixel. False when the window is not ready. True
// with pictures off, nothing done.
bool partpicwindow();
// The kind a picture word names (table above), 0 for any other word.
hxint picturekind(const char* word);

// The picture steps of one call: kind, the redraw request (mod 4 of 2 or 3
// switches the physical window on for this picture, 4 and above the
// computational one), named when the word came from the command line (it
// is turned upper case). mode 0 starts a picture; 1 or 3 resume the
// physical hidden-line passes (both, or only the index lines), 2 or 4 the
// computational ones. Returns the mode with which the picture must be
// resumed once the pass's store has grown, 0 when it is complete.
hxint partpicsteps(hxint kind, hxint request, bool named, hxint& mode);
// The picture, the stores grown and the picture resumed as often as a pass
// asks; false (nothing drawn) when the physical window is not ready.
bool partpicture(hxint kind, hxint request, bool named);
// The hidden-line passes, the viewport selection and the raster image the
// picture steps use (the engine's own unless a test sets others).
struct Hlpasses {
  void (*physmesh)(hxint, bool&);
  void (*physlines)(hxint, bool&);
  void (*compedges)(hxint, bool&);
  void (*complines)(hxint, bool&);
  hxint (*vpselect)(hxint);
  hxint (*imgcreate)();
  hxint (*imgwords)();
  hxint (*imgdepth)();
  Hlpasses();
};
void sethlpasses(const Hlpasses& p);

// "center": the views of the windows given fitted to what their pictures
// show: the middle of the screen rectangle brought to the middle of the
// window, its larger side made 95 % of it; nothing shown leaves a view as
// it is. The block form (the part and what is shown with it, without
// perspective) and the plate form (the plate flat, its index plane).
void partcentre(bool phys, bool comp);
void platecentre(bool phys, bool comp);

// A drawing word of the plate loop ("draw", "poor", "disp", "display", and
// "refresh", which draws again what was drawn),
// the plate built already: its mesh flat in the physical window and its
// index plane in the computational window, where pictures are drawn. True
// when the word was taken here.
bool platedisplay(const char* word);
// The redraw that a view or setting word asked for (redrawmode), once the
// last command of the input line has been handled: the picture drawn last
// drawn again with the new settings. Nothing under "-nogui", with pictures
// off or before the part's first drawing; the request is cleared. False
// when the physical window could not be made ready (the loop ends).
bool partredraw(bool plate);
// Both windows receive the next part pictures.
void partwinsboth();

// The per-run reset (registered at start-up by partphase/hooks).
void partpicreset();

}  // namespace hx
