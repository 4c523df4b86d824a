// The dialogue the Dialogue window shows as a page of entries: built from
// a command's description in its dialogue data file, its list items chosen
// and dropped and its entries focused by the pointer, the keys given to the
// entry editor, and the command EXEC hands over once the dialogue is
// complete.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/dlgkeys.h"

namespace hx {

// A selection dragged from a character of the focused entry's value: its
// anchor (group 0: none), the layout position where the anchor's value
// begins, and where it ends. In the anchor field it takes the characters
// from the anchor up to the one before its end; a later field's whole
// value is taken.
struct Dlgpagesel {
  hxint grp = 0, fld = 0, chr = 0, base = 0;
  hxint endgrp = 0, endfld = 0, endchr = 0;
};
struct Dlgpage {
  bool on = false;  // a built dialogue is shown
  Dialogue g;
  Dlgeditor ed;
  std::string filetext;  // the dialogue data file it was built from, for its suboptions
  Dlgpagesel sel;
};
const Dlgpage& dlgpagenow();

// Statuses of a build.
namespace dpage {
inline constexpr hxint built = 0;
inline constexpr hxint nodesc = 1;   // the description does not read: the window takes typed operands
inline constexpr hxint refused = 2;  // the dialogue does not fit its text or fields: no window
inline constexpr hxint nofit = 3;    // the command text does not fit its description: no window
}  // namespace dpage

// Builds the dialogue of command name from the description section of a
// dialogue data file's text for rows of cols characters, the focus on its
// first entry; text is the command text it is matched against (the name
// alone for a fresh dialogue; its switches take the alternative of the
// output code). A refused dialogue says so in the command text window; the
// run goes on.
hxint dlgpagebuild(std::string_view filetext, std::string_view text, hxint cols, hxint outcode = 0);
void dlgpageoff();
// The rows the dialogue takes.
hxint dlgpagerows();
// The value of an entry as shown: the focused one's edit line in place.
std::string dlgpagevalue(hxint field);
// The cursor's layout position (the focused entry's value start plus its
// cursor), -1 without a focused entry; error when it stands on a bad
// character.
hxint dlgpagecursor(bool& error);

// A press on layout position p (row x cols + column): a list item chosen
// (its suboptions brought in the first time) or dropped, an entry's prompt
// or value focused. True when the page
// changed; bell when the press was refused.
bool dlgpagepress(hxint p, bool& bell);
// The selection: anchored on the focused entry's character ch (after a
// press on its value), its end moved to layout position p (true when it
// changed; a place before the anchor's value changes nothing), ended; a
// character of a field's value (from 1) selected or not; the selected
// text, the values joined by blanks; deleted (the anchor field's selected
// characters removed through the entry editor, the other values emptied).
void dlgpageanchor(hxint ch);
bool dlgpageselect(hxint p);
void dlgpageunselect();
bool dlgpageselected(hxint field, hxint ch);
std::string dlgpageseltext();
bool dlgpagecut(bool& bell);
// Stores text as the value of field (its slot or chain given when it has
// none); the focused entry's edit line takes it, the cursor after it.
// False (the bell) when the dialogue has no room for it.
[[nodiscard]] bool dlgsetvalue(Dialogue& g, Dlgeditor& ed, std::string_view text, hxint field);
// Fills the index fields of the page's dialogue from the computational
// window's selection: the six region fields (the entity "2" or "2a", on
// to the next region while the one before holds values and its item is
// chosen), or the three fields of a vertex (by the dialogue's fldmode: the
// focused one of its vertex places; nothing while the focus is elsewhere),
// else the three progression fields (the entity "1"). Status 0 done (also
// when nothing was filled), 1 refused (the bell): no index fields, the
// control or merge phase, a selection that is no region; 2 a region where
// a vertex is asked for: the warning printed and the current line of the
// command text window started again, the bell to ring.
hxint dlgfillindex(hxint phase);
// Empties the stored value of a field: its code keeps its class, slot or
// first record, the mark of a value taken out; its length 0.
void dlgclearvalue(Dialogue& g, hxint field);

// A key for the focused entry; true when the page changed.
bool dlgpagekey(int key, bool& bell);
// EXEC: the focused entry checked and stored, then the whole dialogue; the
// command text when it is complete, else false with the bell, the missing
// entry or list marked and the focus on a missing entry. A command longer
// than the command buffer holds, or with a word longer than a command
// line, is refused the same way: it would reach the reader cut. A redraw
// word, when given, follows on a line of its own.
bool dlgpageexec(std::string& cmd, bool& bell, std::string_view redraw = {});

// The page's dialogue put aside under label in the phase's stow file, the
// entry editor's state with it; status as the stow gives it (no dialogue
// shown: stowed::unfit).
void dlgpagestow(std::string& label, hxint& status);
// The command name of the page's dialogue (empty when none is shown).
std::string dlgpagecmdname();

void dlgpagereset();

}  // namespace hx
