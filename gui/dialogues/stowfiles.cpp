// The stow files of the dialogue window, first form: see stowfiles.h.
#include "gui/dialogues/stowfiles.h"

namespace hx {

void stowclean() {}

}  // namespace hx
