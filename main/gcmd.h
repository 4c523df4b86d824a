// The commands of every phase as data: each file of a group of commands
// gives its table of keywords and handlers, and the interpreter
// (globalcmds) looks the word up in the tables in their fixed order.
#pragma once

#include <span>
#include <string_view>

#include "core/textfmt.h"
#include "core/types.h"
#include "input/cmdwords.h"

namespace hx {

// What a command sees of the interpreter: its word, the referenced flag that
// the surface definitions set, and the pictures-off copy (settings slot 14
// on entry).
struct Gctx {
  Wordview word;
  hxint referenced = 0;
  hxint picsoff = 0;
};

using Gcmdfn = Handled (*)(Gctx& c);
struct Gcmd {
  std::string_view word;
  Gcmdfn run;
};
using Gtable = std::span<const Gcmd>;

// Handlers for commands without a result of their own: always taken, or
// always redraw.
template <void (*F)()>
Handled taken(Gctx&) {
  F();
  return Handled::taken;
}
template <void (*F)()>
Handled redraw(Gctx&) {
  F();
  return Handled::redraw;
}

}  // namespace hx
