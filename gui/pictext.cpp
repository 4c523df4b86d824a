// The text primitive of the pictures: see pictext.h.
#include "gui/pictext.h"

#include "graphics/psfile.h"

namespace hx {

void drawtext(double x, double y, std::string_view text, hxint anchor) {
  if (psisopen() && (anchor == 0 || anchor == 1)) pstext(text, x, y);
}

}  // namespace hx
