// The stow files of the dialogue window, first form: the tidying at the end
// of the run. The dialogue window is not built yet and writes no stow files,
// so there is nothing to tidy.
#pragma once

namespace hx {

// At the end of the run with the interface on: keeps each of the three stow
// files whose first value is non-zero and deletes the others.
void stowclean();

}  // namespace hx
