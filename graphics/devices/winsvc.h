// What the pictures use of the window manager of the interface: the
// drawing areas of the computational (slot 8) and physical (slot 9)
// windows, the frame of the computational window, the text metrics of a
// window kind, the character size, the text switch. The interface sets the
// areas and the frame when it sizes its windows and registers the calls at
// start-up; without it the areas are empty, texts go to the PostScript file
// in its own metrics, and texts are never switched off.
#pragma once

#include <string_view>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// A drawing area in pixels of its window, y upwards.
struct Picarea {
  double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
};
// The frame of the computational window: the frame rectangle, its border,
// the height of the bar along its bottom, the margin unit, the text
// transform (window x = (X - x0) / xs, window y = (Y - y0) / ys) and the
// width unit of the index-number zone.
struct Compframe {
  double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
  double border = 0.0, bar = 0.0, unit = 1.0;
  double x0 = 0.0, y0 = 0.0, xs = 1.0, ys = 1.0;
  double zone = 30.0;
};
struct Winareas {
  Picarea comp;   // slot 8
  Picarea phys;   // slot 9
  Picarea physprev;  // slot 9's area before the last refresh of its geometry
  Compframe frame;
};
namespace graphics {
inline Winareas winareas;  // the mutable instance: graphics/ only
}
inline const Winareas& winareas = graphics::winareas;
// The drawing area of slot 8 or 9 (others ignored); the frame.
void setpicarea(hxint slot, const Picarea& a);
// After a move, resize or exposure of the physical window: its current
// drawing area becomes the previous one, which the label store compares
// with the area the window is set up for next.
void physareaturn();
void setcompframe(const Compframe& f);

// The calls of the window manager, registered by the interface.
struct Winservices {
  // Sets the character size and the text transform for the window kind (0
  // the current window, 8 computational, 9 physical).
  void (*textmetrics)(hxint kind) = nullptr;
  // 1 suppresses texts, -1 allows them, any other value only asks; true
  // while they are suppressed.
  bool (*textswitch)(hxint v) = nullptr;
  // A number label registered for picking (kind codes of the pictures):
  // 0 when stored, 1 when not (no picture window, an empty text, a full
  // registry).
  hxint (*picklabeladd)(double x, double y, std::string_view text, hxint anchor, hxint kind) = nullptr;
};
// Kind codes of the registered labels: a node number, an element number;
// a surface, a surface point, a surface edge, a 3D curve, a curve point, a
// part, a block-boundary interface.
inline constexpr hxint picknodelabel = 6;
inline constexpr hxint pickelemlabel = 11;
inline constexpr hxint picksurflabel = 1, picksurfptlabel = 2, picksurfedgelabel = 3, pickcurvelabel = 4,
                       pickcurveptlabel = 5, pickpartlabel = 9, pickbblabel = 13;
void setwinservices(const Winservices& w);
void textmetrics(hxint kind);
bool textswitch(hxint v);
hxint piclabeladd(double x, double y, std::string_view text, hxint anchor, hxint kind);
void winservicesmissing(Hooknames& missing);

// The per-run reset (registered at start-up by graphics/hooks).
void winsvcreset();

}  // namespace hx
