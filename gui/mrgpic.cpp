// Windows and text window, first form: see mrgpic.h.
#include "gui/mrgpic.h"

namespace hx {

void mrgpicsetup() {}

}  // namespace hx
