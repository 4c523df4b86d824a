// The frame of a label drawer of the draw pictures: pen colour 1, the
// character cells of the current size, both label maps cleared and the
// title written when the title switch asks for it; then labels tested
// against the map, registered for picking and drawn only when the registry
// takes them.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace hx {

struct Labelframe {
  std::int64_t* map = nullptr;  // nullptr when the work space cannot hold it
  double w = 0.0;               // character width in cells
  hxint h = 0;                  // character height in cells
  double cw = 0.0, ch = 0.0;    // the character size itself
  // title empty or off: no title line.
  Labelframe(bool titleon, const std::string& title);
  // The label's cells at (x, y), rows from the top (down) or the bottom:
  // 0 free and now taken, 1 refused (labelclash).
  hxint take(double x, double y, hxint n, bool down = true);
  // Cells taken, then registered with kind and anchor 0; drawn only when
  // registered. True when the cells were taken (registered or not).
  bool place(double x, double y, const std::string& text, hxint kind, bool down = true, hxint anchor = 0);
};

// A label registered for picking (true when the registry took it).
bool labelregister(double x, double y, const std::string& text, hxint kind, hxint anchor = 0);

// 0.05 <= x < 0.95 and the same for y.
bool labelbox(double x, double y);

}  // namespace hx
