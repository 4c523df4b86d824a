// Include files: the stack of open "include" files. Opening one makes it
// the current command source and keeps the including line with its read
// position, unit and line count, so that the rest of that line is read when
// the included file ends.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint maxincludes = 10;

struct Incllevel {
  char line[linelen];
  char rawline[linelen];
  hxint pos = linelen + 1;  // the read position, as cmdline.pos
  hxint unit = 0;
  hxint linecount = 0;
};

struct Inclstack {
  hxint depth = 0;
  Incllevel level[maxincludes];
};
namespace input {
inline Inclstack inclstack;  // the mutable instance: input/ only
}
inline const Inclstack& inclstack = input::inclstack;

// mode true (odd) opens the file named next on the line and enters it; false
// (0) leaves the current one at its end. status 0 entered or left; 1 a blank
// name (open) or no include file open (close: the input now comes from the
// terminal). Errors are reported here (status 0 then, 1 when the unit could
// not be reserved).
void chginfl(hxint mode, hxint& status);
// chginfl(-1) for the word "include" just passed on the current line; once
// the name is read (the file entered, or a blank name) its columns are
// blanked, so that it is neither read nor echoed again. An
// error that reset the line leaves it as it is.
void inclopen();
// Leaves every open include file; called at the end of the run.
void inclcloseall();
hxint getlineno();
void setlineno(hxint n);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void includereset();

}  // namespace hx
