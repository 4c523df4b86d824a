// The text primitive of the pictures: see pictext.h.
#include "gui/pictext.h"

#include "graphics/psfile.h"
#include "graphics/psimage.h"

namespace hx {

void drawtext(double x, double y, std::string_view text, hxint anchor) {
  // A shaded picture being written as a raster image takes its texts.
  if (psimageopen()) {
    psimagetext(text, x, y);
    return;
  }
  if (psisopen() && (anchor == 0 || anchor == 1)) pstext(text, x, y);
}

}  // namespace hx
