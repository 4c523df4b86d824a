// The quit and label boxes of the Dialogue window and EXEC's check: see
// smallbox.h.
#include "gui/dialogues/smallbox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "gui/dialogues/dlgcheck.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/panelact.h"
#include "gui/widgets/btnbox.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// The palette entries of the boxes.
namespace bcol {
// Runs two small boxes, one that asks whether to quit and one that reads a label, and checks a
// dialogue before its command is built. Smallbox holds which box is open, the lit button and the
// typed text; smallboxquit and smallboxlabel open a box, and the pointer and key handlers act only
// in the matching state. smallboxpointer and smallboxdraw must be given the same Boxgeom, or
// presses miss the buttons drawn.
constexpr hxint back = 5, frame = 4, text = 4, prompt = 3, cursor = 3;
}

constexpr hxint keyreturn = 13, keyback = 8;

// A character that may stand in a label.
bool labelchar(char c) {
  // The dot is let in for pairs such as "12.3". A text like "a.b" can therefore be typed, and is
  // refused by labelcmdok only at Return.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
}

std::string padded(std::string s) {
  // resize also cuts, so a label leaves here with exactly smalllabelmax characters.
  s.resize(static_cast<std::size_t>(smalllabelmax), ' ');
  return s;
}

}  // namespace

Boxgeom smallboxgeom(hxint width, hxint pagemid, hxint charw, hxint charh, hxint margin) {
  Boxgeom g;
  g.charw = std::max<hxint>(1, charw);
  g.charh = std::max<hxint>(1, charh);
  // y grows upwards, so top is above bottom. With width 400, pagemid 300, characters 8 by 16 and
  // margin 4, w is 136 and h is 104: the box spans 132 to 268 across and 248 to 352 up, with
  // button centres at x 166 and 234, y 268.
  const hxint w = 16 * g.charw + 2 * margin, h = 6 * g.charh + 2 * margin;
  g.cx = width / 2;
  g.left = g.cx - w / 2;
  g.right = g.left + w;
  g.bottom = pagemid - h / 2;
  g.top = g.bottom + h;
  g.yesx = g.left + w / 4;
  g.nox = g.right - w / 4;
  g.buttonh = g.charh + g.charh / 2;
  g.buttony = g.bottom + margin + g.buttonh / 2 + g.charh / 4;
  return g;
}

bool smallboxquit(Smallbox& b) {
  // False tells the caller that the question is already up. An open label box is replaced by it.
  if (b.state == boxstate::quit) return false;
  b.state = boxstate::quit;
  b.lit = boxbutton::none;
  return true;
}

void smallboxlabel(Smallbox& b) {
  b.state = boxstate::label;
  b.typed.clear();
}

void smallboxreset(Smallbox& b) {
  b.state = boxstate::none;
  b.lit = boxbutton::none;
  b.typed.clear();
}

Boxpress smallboxpointer(Smallbox& b, const Boxgeom& g, hxint x, hxint y, bool press, bool& relit) {
  relit = false;
  if (b.state != boxstate::quit) return Boxpress::none;
  const bool row = std::abs(y - g.buttony) <= g.buttonh / 2;
  // Each button reacts two and a half characters to either side of its centre: with charw 8 and
  // yesx 166, from x 146 to 186.
  const hxint reach = (5 * g.charw) / 2;
  hxint over = boxbutton::none;
  if (row && std::abs(x - g.yesx) <= reach) over = boxbutton::yes;
  else if (row && std::abs(x - g.nox) <= reach) over = boxbutton::no;
  if (press) {
    if (over == boxbutton::yes) {
      smallboxreset(b);
      return Boxpress::quit;
    }
    if (over == boxbutton::no) {
      smallboxreset(b);
      return Boxpress::closed;
    }
    // A press beside the buttons leaves the box open.
    return Boxpress::none;
  }
  // Set only when the lit button changes, so the caller can skip redrawing for other movements.
  relit = over != b.lit;
  b.lit = over;
  return Boxpress::none;
}

std::string stowlabelauto(std::string_view cmdname, hxint count) {
  std::string l(cmdname.substr(0, 9));
  const hxint next = count + 1;
  // One character is left for the number: "cylinder" with count 3 gives "cylinder4". From count 9
  // on the number would need two digits, so "*" stands in its place.
  l += next >= 0 && next <= 9 ? static_cast<char>('0' + next) : '*';
  return padded(l);
}

Labelkey smallboxkey(Smallbox& b, hxint code, std::string_view cmdname, hxint count, std::string& label,
                     bool& bell) {
  bell = false;
  if (b.state != boxstate::label) return Labelkey::ignored;
  if (code == keyreturn) {
    // A refused text stays in the box, so it can be corrected with Backspace. An empty one is no
    // error and takes the automatic label.
    if (!b.typed.empty() && !labelcmdok(b.typed)) {
      bell = true;
      return Labelkey::ignored;
    }
    // The label has to be made before the reset, which clears the typed text.
    label = b.typed.empty() ? stowlabelauto(cmdname, count) : padded(b.typed);
    smallboxreset(b);
    return Labelkey::done;
  }
  if (code == keyback) {
    if (b.typed.empty()) {
      bell = true;
      return Labelkey::ignored;
    }
    b.typed.pop_back();
    return Labelkey::erased;
  }
  if (code < 32 || code > 126) return Labelkey::ignored;
  const char c = static_cast<char>(code);
  // A leading blank is dropped silently; a later one rings the bell, as labelchar does not accept
  // it.
  if (c == ' ' && b.typed.empty()) return Labelkey::ignored;
  if (static_cast<hxint>(b.typed.size()) >= smalllabelmax || !labelchar(c)) {
    bell = true;
    return Labelkey::ignored;
  }
  b.typed += c;
  return Labelkey::typed;
}

void smallboxexec(Dialogue& g, hxint editfield, std::string_view edittext, std::string_view redraw,
                  hxint& status, std::string& command) {
  hxint field = 0, group = 0;
  if (dlgcheck(g, field, group)) {
    status = 1;
    const hxint cols = std::max<hxint>(1, g.cols);
    // Scrolls so that the reported field is on the second visible row: a start of 170 with 80
    // columns is row 2, so top becomes 1. command is left untouched on this path.
    g.top = std::max<hxint>(0, dlgrow(g, field, 0).start / cols - 1);
    return;
  }
  status = 0;
  command = dlgcmdtext(g, editfield, edittext, redraw);
}

void smallboxdraw(const Smallbox& b, const Boxgeom& g) {
  if (b.state == boxstate::none || winsel(-dlgslot) == 0) return;
  xcolour(bcol::back);
  xfillpixels(g.left, g.bottom, g.right, g.top);
  xcolour(bcol::frame);
  xpixelline({{g.left, g.bottom}, {g.right, g.bottom}, {g.right, g.top}, {g.left, g.top}, {g.left, g.bottom}});
  // widths is the distance from the centre line to the start of the text in characters, about half
  // its length: 6 for the 13 characters of "DO YOU REALLY".
  auto text = [&](hxint n, hxint widths, std::string_view t, hxint colour) {
    xcolour(colour);
    xtextpixel(g.cx - widths * g.charw, g.line(n));
    xstring(t);
  };
  if (b.state == boxstate::quit) {
    const auto w = static_cast<double>(4 * g.charw), h = static_cast<double>(g.buttonh);
    drawflatbtn(static_cast<double>(g.yesx), static_cast<double>(g.buttony), w, h, "YES", b.lit == boxbutton::yes ? 1 : 0);
    drawflatbtn(static_cast<double>(g.nox), static_cast<double>(g.buttony), w, h, "NO", b.lit == boxbutton::no ? 1 : 0);
    text(2, 6, "DO YOU REALLY", bcol::text);
    text(3, 6, "WANT TO QUIT?", bcol::text);
  } else {
    text(2, 5, "ENTER UP TO", bcol::text);
    text(3, 6, "10 CHARACTERS", bcol::text);
    text(4, 6, "FOR THE LABEL", bcol::text);
    text(5, 6, ">", bcol::prompt);
    xcolour(bcol::text);
    xtextpixel(g.labelx(0), g.line(5));
    xstring(b.typed);
    // The cursor disappears when the label is full, as no further character would be taken.
    if (static_cast<hxint>(b.typed.size()) < smalllabelmax) {
      const hxint x = g.labelx(static_cast<hxint>(b.typed.size()));
      xcolour(bcol::cursor);
      xfillpixels(x, g.line(5), x + g.charw - 1, g.line(5) + g.charh - 2);
    }
  }
  xflush();
}

}  // namespace hx
