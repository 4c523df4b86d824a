// The label store of the physical picture windows: every text drawn into
// the physical window (slot 9) is kept, per picture window, as its pixel
// offset from the drawing area's lower left corner, its pen colour and its
// characters, 8,192 16-bit words a window at most. When the window is
// drawn again and its drawing area kept its size since the last refresh
// of its geometry (winresized), the pictures draw no text and the store
// paints them back in one pass; when the area changed, the texts are
// drawn and kept anew.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr hxint labelwordsmax = 8192;

// Keeps a text drawn at window pixel (px, py) of the physical window for
// the current picture window (window 1 while none is): nothing while the
// physical window is not the one drawn in, for an empty text or one of
// more than 128 characters, or when its record would pass the store's
// last word.
void labelrec(double px, double py, std::string_view text);
// Empties the current picture window's store.
void labelclr();
// Paints every text of the store, its offsets scaled by the ratio of the
// physical window's current drawing area to its previous one (and kept
// so).
void labelredraw();
// Around a redraw of the physical window: flag odd before it (the texts
// switched off when the store holds texts and the drawing area is as wide
// and as high as before the last refresh, else the store emptied to keep
// them anew), even after it (the stored texts painted and
// the texts switched on again). A run with the texts switched off by the
// user is left alone.
void redrawlabels(hxint flag);
// The words the current picture window's store holds (0 empty) and its
// texts.
hxint labelwords();
hxint labelcount();
// The offset of text k (from 0) of that store; false when there is none.
bool labelat(hxint k, double& x, double& y);

// The per-run reset.
void labelstorereset();

}  // namespace hx
