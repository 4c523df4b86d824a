// Saved comments and built command text: "comment" stores a comment line of
// one of 36 kinds, with its bracketed expressions and parameters replaced by
// their values, for the decks written later; restline80 hands the rest of a
// line, as typed, to the commands that take free text; cosurfcmd queues the
// text of the "sd" command of a composite of the active surfaces.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The kind of a saved comment word (1 .. 36), 0 for none; and whether the
// kind carries a key number.
hxint commentkind(std::string_view word);
bool commentkeyed(hxint kind);
// "comment": the kind word, the key of a keyed kind, the text.
void commentcmd();
// The 80 characters after the read position of the case-kept line (the
// column that ended the last word is not among them; columns beyond 256
// blank); the line is consumed; the length without trailing blanks.
void restline80(char* text80, hxint& length);
// Queues "sd n sds s1 s2 ... ;" of the active non-composite surfaces, or
// warns that none is active: typed at the interface's prompt as built
// command text of the interface (gui/windows/builttext, with the view code),
// otherwise in the reader's own queue.
void cosurfcmd(hxint n);

}  // namespace hx
