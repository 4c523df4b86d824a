// The interpreter of the commands valid in every phase, first form: the
// commands of the command reader and its parameters. The command loops of
// every phase offer it a word their own interpreter did not know.
#pragma once

#include "core/status.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Settings of new parts that the commands of every phase change.
struct Newparts {
  double deftemp = 0.0;  // the default temperature ("temp")
  hxint meshscale = 1;   // the mesh scale factor ("meshscal")
};
inline Newparts newparts;

// Offers the word to the commands of every phase: ok when one took it (also
// when the command then failed with a message), notmine when none did.
Status globalcmds(Wordview word);

}  // namespace hx
