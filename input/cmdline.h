// The current command line and the state of its source.
#pragma once

#include "core/types.h"
#include "core/units.h"

namespace hx {

struct Cmdline {
  char line[256];      // the line as the readers see it: lower case unless verbatim
  char rawline[256];   // the same columns with their case kept (names, file names)
  hxint pos = 257;     // next column to read, 1..257 (257: used up)
  hxint curunit = termin;
  hxint linecount = 0;  // lines taken from the current source
  bool verbatim = false;
  hxint tokstart = 0;  // columns of the last token taken
  hxint tokend = 0;
  hxint resumepos = -1;  // column where a suspended line continues; -1: none
  hxint resumeunit = 0;
  char resttext[256];
  hxint keepblockcount = 0;
  hxint resumed = 0;
  Cmdline() {
    for (int i = 0; i < 256; ++i) line[i] = rawline[i] = resttext[i] = ' ';
  }
};
inline Cmdline cmdline;

}  // namespace hx
