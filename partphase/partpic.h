// The pictures of the part being defined: the set-up of the part picture
// that the redraw asks for (the scene box of the open part and the fit of
// the view), and the picture words of the block, cylinder and blude loop in
// their first form: "draw" and "poor" project the part and draw its wire
// frame in the physical window and its reduced lattice in the computational
// window; "comp", "phys" and "both" choose the windows of the next picture;
// the view words (partphase/partview) change the views of those windows.
// Every word of the picture path brings the part's preview up to date
// first, pictures on or off. The hidden-line and shaded pictures are not
// built.
#pragma once

namespace hx {

void partpicsetup();
// A picture word of the part loop: true when it was taken here. "refresh"
// draws the wire frame drawn last again, the part brought up to date first.
bool partdisplay(const char* word);

// A drawing word of the plate loop ("draw", "poor", "disp", "display", and
// "refresh", which draws again what was drawn),
// the plate built already: its mesh flat in the physical window and its
// index plane in the computational window, where pictures are drawn. True
// when the word was taken here.
bool platedisplay(const char* word);
// The redraw that a view or setting word asked for (redrawmode), once the
// last command of the input line has been handled: the wire frame drawn
// last drawn again with the new settings. Nothing under "-nogui", with
// pictures off or before the part's first drawing; the request is
// cleared.
void partredraw(bool plate);
// Both windows receive the next part pictures.
void partwinsboth();

// The per-run reset (registered at start-up by partphase/hooks).
void partpicreset();

}  // namespace hx
