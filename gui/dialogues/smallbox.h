// The two small boxes over the Dialogue window's page: the confirmation
// before a dialogue is abandoned ("DO YOU REALLY" / "WANT TO QUIT?", "YES"
// and "NO") and the box in which the label of a stowed dialogue is typed;
// and EXEC's check of the dialogue before its command is assembled. The
// boxes' state, geometry, pointer and keys are kept apart from their
// drawing, which needs the Dialogue window.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"

namespace hx {

// Characters of a stow label.
inline constexpr hxint smalllabelmax = 10;

namespace boxstate {
inline constexpr hxint none = 0, quit = 1, label = 2;
}
namespace boxbutton {
inline constexpr hxint none = 0, yes = 1, no = 2;
}

struct Smallbox {
  hxint state = boxstate::none;
  hxint lit = boxbutton::none;  // the quit box's highlighted button
  std::string typed;            // the label typed so far
};

// Where a box lies in the Dialogue window, in window pixels (y upwards):
// centred on the window's width and on the middle of its page, 16
// character widths and 6 heights plus the margin on each side.
struct Boxgeom {
  hxint left = 0, bottom = 0, right = 0, top = 0;
  hxint cx = 0;              // the centre's x
  hxint charw = 1, charh = 1;
  hxint yesx = 0, nox = 0;   // the buttons' centres
  hxint buttony = 0;         // their row's centre
  hxint buttonh = 1;
  // The base line of text line n (1 the first) below the top edge.
  hxint line(hxint n) const { return top - n * charh; }
  // The x of the label's character k (from 0).
  hxint labelx(hxint k) const { return cx - 5 * charw + k * charw; }
};
Boxgeom smallboxgeom(hxint width, hxint pagemid, hxint charw, hxint charh, hxint margin);

// The quit box opened (mode 1 of the boxes): false when it is shown already.
bool smallboxquit(Smallbox& b);
// The label box opened, nothing typed.
void smallboxlabel(Smallbox& b);
// The box closed; the Dialogue window is told by its caller.
void smallboxreset(Smallbox& b);

// A pointer event over the quit box: a press on "YES" quits, on "NO"
// closes the box; a move lights the button under the pointer (relit true
// when the highlight changed).
enum class Boxpress { none, quit, closed };
Boxpress smallboxpointer(Smallbox& b, const Boxgeom& g, hxint x, hxint y, bool press, bool& relit);

// A key in the label box: Return ends it (the label to stow in label), a
// Backspace takes the last character back; a printable character is typed
// when it may stand in a label. A label is a number, a surface and patch
// "s.p", or a name of letters, digits, "-" and "_": any other character,
// an eleventh, a Backspace with nothing typed and a Return on a label of
// another form ring the bell (bell true) and change nothing.
enum class Labelkey { ignored, typed, erased, done };
Labelkey smallboxkey(Smallbox& b, hxint code, std::string_view cmdname, hxint count, std::string& label,
                     bool& bell);
// The label of a Return with nothing typed: the command name's first 9
// characters and the number of the next stow as one digit ("*" from 10 on),
// blank-filled to 10 characters.
std::string stowlabelauto(std::string_view cmdname, hxint count);

// EXEC: the dialogue checked; status 1, the page's first row (the
// dialogue's top) moved to the row before the missing entry's, not below 0,
// when an entry or choice is missing; else 0 with the command text it
// stands for (and the redraw word when given, mode -5). The entry being
// edited (editfield, 0 none) takes its value from edittext.
void smallboxexec(Dialogue& g, hxint editfield, std::string_view edittext, std::string_view redraw,
                  hxint& status, std::string& command);

// Draws a box over the Dialogue window when it is open: the quit box with
// its two buttons (the lit one highlighted), the label box with its
// prompt, the label typed and the cursor block after it.
void smallboxdraw(const Smallbox& b, const Boxgeom& g);

}  // namespace hx
