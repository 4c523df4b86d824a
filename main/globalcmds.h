// The interpreter of the commands valid in every phase. The command loops of
// every phase offer it a word their own interpreter did not know; it looks
// the word up in the tables of its groups of commands in their fixed order
// (the first keyword equal to the word selects its command), and passes a
// word that no keyword takes to the 3D curve commands; the Line Editing
// window's words ("ild", "mld", "dld") are refused.
#pragma once

#include <span>

#include "core/textfmt.h"
#include "core/types.h"
#include "input/cmdwords.h"
#include "input/newparts.h"

namespace hx {


// Offers the word to the commands of every phase. The referenced flag is
// cleared on entry and the pictures-off copy taken from settings slot 14;
// handled is taken for a word a command took (also when the command then
// failed with its message), redraw when the picture may have changed, no
// when neither a command nor the 3D curve commands know the word. "stop"
// that nothing took ends the run normally.
Everyanswer globalcmds(Wordview word);

// The keyword table of the commands of every phase: every word in the order
// of the comparisons.
std::span<const Cmdword> everyphasewords();

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void globalcmdsreset();

}  // namespace hx
