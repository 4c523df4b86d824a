// The command text window: see textwin.h.
#include "gui/textwin.h"

#include <algorithm>
#include <string>

#include "core/runmode.h"
#include "core/units.h"
#include "gui/linepiece.h"
#include "gui/winlayout.h"
#include "gui/winslots.h"
#include "gui/xcolour.h"
#include "gui/xdisplay.h"
#include "gui/xdraw.h"
#include "gui/xselect.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint promptmax = 80;
constexpr hxint pastemax = 8192;  // characters of a received line typed at a time
constexpr hxint areaborder = 2;   // the outline of the area, in pixels

// The colours of the text window, by the colour numbers of the X layer.
namespace tcol {
constexpr hxint mark = 1, ready = 2, background = 4, frame = 6, text = 7, strip = 8;
}

// The state shared by the functions below. typed and typedpos work as a pair: text before typedpos
// has been handed over, so whatever replaces typed must also set typedpos to 0.
struct Textwin {
  Textgeom g;
  std::string prompt = "HEXMAKER>";
  std::string typed;  // the typed range: lines waiting to be handed over
  std::size_t typedpos = 0;
  hxint cursor = tcol::ready;
  std::string linebuf;  // the line gathered while no window shows it
};
Textwin tw;

bool isopen() { return winsel(1) != 0; }

// The open line has no successor whose start could end it, so its end is the write position
// charpos.
hxint linelength(hxint k) {
  const hxint start = ringlinestart(k);
  const hxint end = k >= textring.linecount ? textring.charpos : ringlinestart(k + 1);
  return std::max<hxint>(end - start, 0);
}

// Where the user's own characters begin in the open line. Erasing and reading both start here,
// which keeps the prompt from being deleted or handed over as input.
hxint typedstart() { return ringopenstart() + ringprompt(textring.linecount); }

// The pixel where row i (0 the top row) puts its characters' baseline.
hxint baseline(hxint i) { return tw.g.top - (i + 1) * tw.g.lineh + 1 + tw.g.descent; }
hxint rowx(bool first) { return tw.g.left + (first ? 2 : 1) * tw.g.charw; }

// Fills one character cell of row i. With top 599 and lineh 15, row 0 covers pixels 585 to 599,
// and with descent 3 its baseline is at 588.
void cell(hxint x, hxint i, hxint colour) {
  xcolour(colour);
  const hxint y0 = tw.g.top - (i + 1) * tw.g.lineh + 1;
  xfillpixels(x, y0, x + tw.g.charw - 1, y0 + tw.g.lineh - 1);
}

void endline() {
  tw.linebuf.clear();
}

// The text gathered while no window shows it.
void bufferput(std::string_view text, hxint before, hxint after) {
  // A nonzero before starts the line afresh; only after == 1 sends it to the terminal, so a line
  // may be built up over several calls.
  if (before != 0) tw.linebuf.clear();
  tw.linebuf.append(text);
  if (after == 1) {
    termline(tw.linebuf);
    endline();
  }
}

}  // namespace

// Characters that fit in a row after its margin of two cells (first row) or one (continuation),
// less one cell kept for the cursor after a full row. Width 800 and charw 8 give 97 and 98. The
// result is at least 1, so it can serve as a divisor in textrowsof.
hxint textrowcap(const Textgeom& g, bool first) {
  if (g.charw <= 0) return 1;
  const hxint w = g.width - (first ? 2 : 1) * g.charw;
  return std::max<hxint>(1, w / g.charw - 1);
}

// Rows needed by n characters, rounded up; an empty line still takes one. With caps 97 and 98, 195
// characters take 2 rows and 196 take 3.
hxint textrowsof(hxint n, hxint cap1, hxint cap2) {
  if (n <= cap1) return 1;
  return 1 + (n - cap1 + cap2 - 1) / cap2;
}

std::vector<Textrow> textvisible(const Textgeom& g) {
  std::vector<Textrow> rows;
  if (g.rows <= 0) return rows;
  const hxint cap1 = textrowcap(g, true), cap2 = textrowcap(g, false);
  const hxint open = textring.linecount;
  const hxint oldest = std::max<hxint>(0, open - (Textring::maxlines - 2));
  // Gathered from the newest row backwards, so when space runs out it is the oldest text that
  // drops out, even the first rows of a long wrapped line. The reversal at the end restores
  // reading order.
  for (hxint k = open; k >= oldest && static_cast<hxint>(rows.size()) < g.rows; --k) {
    const hxint n = linelength(k);
    const hxint r = textrowsof(n, cap1, cap2);
    for (hxint j = r - 1; j >= 0 && static_cast<hxint>(rows.size()) < g.rows; --j) {
      const hxint from = j == 0 ? 0 : cap1 + (j - 1) * cap2;
      const hxint count = std::clamp<hxint>(n - from, 0, j == 0 ? cap1 : cap2);
      rows.push_back({k, from, count, j == 0});
    }
  }
  std::reverse(rows.begin(), rows.end());
  return rows;
}

void textwinstart() {
  tw.prompt = "HEXMAKER>";
  tw.typed.clear();
  tw.typedpos = 0;
  tw.cursor = tcol::ready;
}

void textwinsetgeom(const Textgeom& g) { tw.g = g; }
const Textgeom& textwingeom() { return tw.g; }

void textwinopen() {
  if (!xdisplayopen() || isopen()) return;
  const Frame f = winlayoutnow().frames[wframe::command];
  const hxint w = winopen(f.x1, f.x2, f.y1, f.y2, "Control Phase", 2);
  if (w == 0) return;
  hxint one = 1;
  winslotset(one, w);
  winiconname("Hexmaker", 8);
  // The lines shown on the terminal so far stay there; from now on the
  // window shows the transcript.
  textwinexpose();
}

void textwinexpose() {
  if (winsel(-1) == 0) return;
  hxint w = 0, h = 0;
  winsize(w, h);
  Textgeom g;
  g.charw = xcharwidth("M");
  g.lineh = xfontheight();
  g.descent = xfontdescent();
  g.border = areaborder;
  g.left = areaborder;
  g.bottom = areaborder;
  // Leaves room for the outline, the dividing line and a strip three characters wide. For w 800
  // and charw 8 the area is 770 wide, the divider takes pixels 772 and 773, and the strip 774 to
  // 797.
  g.width = std::max<hxint>(0, w - 2 * areaborder - 3 * g.charw - areaborder);
  g.height = std::max<hxint>(0, h - 2 * areaborder);
  g.rows = g.lineh > 0 ? g.height / g.lineh : 0;
  // The pixels left over by whole rows are shared between top and bottom: height 596 with lineh 15
  // holds 39 rows, and of the 11 spare pixels 5 stay above and 6 below.
  g.top = g.bottom + g.height - 1 - (g.height - g.rows * g.lineh) / 2;
  tw.g = g;
  textwinrepaint();
}

void textwinrepaint() {
  if (winsel(-1) == 0) return;
  hxint w = 0, h = 0;
  winsize(w, h);
  xcolour(tcol::background);
  xfillpixels(0, 0, w - 1, h - 1);
  const Textgeom& g = tw.g;
  if (g.charw <= 0 || g.lineh <= 0) return;
  // The strip at the right of the area and the area's outline.
  const hxint right = g.left + g.width - 1;
  xcolour(tcol::strip);
  xfillpixels(right + areaborder + 1, g.bottom, w - 1 - areaborder, g.bottom + g.height - 1);
  xcolour(tcol::frame);
  xfillpixels(0, 0, w - 1, areaborder - 1);
  xfillpixels(0, h - areaborder, w - 1, h - 1);
  xfillpixels(0, 0, areaborder - 1, h - 1);
  xfillpixels(w - areaborder, 0, w - 1, h - 1);
  xfillpixels(right + 1, 0, right + areaborder, h - 1);
  const std::vector<Textrow> rows = textvisible(g);
  xcolour(tcol::text);
  std::string chars;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Textrow& r = rows[i];
    chars.clear();
    const hxint start = ringlinestart(r.line) + r.from;
    for (hxint c = 0; c < r.count; ++c) chars += ringchar(start + c);
    xtextpixel(rowx(r.first) + 1, baseline(static_cast<hxint>(i)));
    xstring(chars);
  }
  if (rows.empty()) return;
  // The cursor block after the open line's last character; a fresh line
  // without a prompt (a command runs) shows the new-line mark in its
  // margin cell.
  const hxint last = static_cast<hxint>(rows.size()) - 1;
  const Textrow& r = rows[static_cast<std::size_t>(last)];
  // Cannot run past the area, since textrowcap leaves this cell free.
  cell(rowx(r.first) + r.count * g.charw, last, tw.cursor);
  if (r.first && r.count == 0 && ringprompt(r.line) == 0) cell(rowx(true) - g.charw, last, tcol::mark);
  xflush();
}

void textwinprompt(std::string_view prompt) {
  if (!isopen()) return;
  // Output that did not end its line is closed first, so the prompt starts a line of its own.
  if (textring.charpos > ringopenstart()) ringnewline();
  // An empty or blank prompt repeats the stored one.
  const bool blank = std::all_of(prompt.begin(), prompt.end(), [](char c) { return c == ' '; });
  if (!blank) tw.prompt = std::string(prompt.substr(0, promptmax));
  ringappend(tw.prompt);
  // The recorded length is what typedstart skips, so it must follow each prompt appended.
  ringsetprompt(static_cast<hxint>(tw.prompt.size()));
  textwinrepaint();
}

const std::string& textwinstored() { return tw.prompt; }

void textwinsetstored(std::string_view prompt) {
  if (!std::all_of(prompt.begin(), prompt.end(), [](char c) { return c == ' '; }))
    tw.prompt = std::string(prompt.substr(0, promptmax));
}

void textwinputv(std::string_view text, hxint before, hxint after) {
  // Without a window in use the text goes to the terminal line by line instead of into the ring.
  if (runmode.guiflag == 0 || !isopen()) {
    bufferput(text, before, after);
    return;
  }
  ringappend(text);
  if (after == 1) ringnewline();
  textwinrepaint();
}

void textwinnl() {
  if (!isopen()) return;
  ringnewline();
  textwinrepaint();
}

// Other colours leave the cursor as it was, but the window is still repainted. The background
// colour hides the block.
void textwinstatus(hxint colour) {
  if (colour == tcol::background || colour == tcol::mark || colour == tcol::ready) tw.cursor = colour;
  textwinrepaint();
}

// Returns 1 when a finished line waits in typed for typedline, otherwise 0.
hxint textwinkey(hxint k) {
  if (!isopen()) return 0;
  const hxint from = typedstart();
  if (k == 13) {
    if (textring.charpos == from) {
      // Nothing typed: a new line with the stored prompt.
      ringnewline();
      ringappend(tw.prompt);
      ringsetprompt(static_cast<hxint>(tw.prompt.size()));
      textwinrepaint();
      return 0;
    }
    std::string line;
    for (hxint p = from; p < textring.charpos; ++p) line += ringchar(p);
    // Copied out before ringnewline, which opens a new line and so moves typedstart.
    tw.typed = line;
    tw.typedpos = 0;
    ringnewline();
    textwinrepaint();
    return 1;
  }
  // Code 8 takes back one character, 21 everything typed; with only the prompt left the bell
  // sounds.
  if (k == 8 || k == 21) {
    if (textring.charpos == from) {
      xbell();
      return 0;
    }
    (void)ringunwrite(k == 8 ? 1 : textring.charpos - from);
    textwinrepaint();
    return 0;
  }
  if (k == 22 || k <= 0 || k > 255) return 0;
  ringappend(std::string(1, static_cast<char>(k)));
  // Code 27 is put into the line and then ends it as Enter does.
  if (k == 27) return textwinkey(13);
  textwinrepaint();
  return 0;
}

// Hands over the next piece of typed, blank-padded; line must have room for linelen characters,
// and n is 0 when nothing is left. Line ends separate pieces and are never copied: if linepiece
// takes whole lines, "ab\ncd" gives "ab", then "cd", then 0.
void typedline(char* line, hxint& n) {
  std::fill(line, line + linelen, ' ');
  n = 0;
  while (tw.typedpos < tw.typed.size() && tw.typed[tw.typedpos] == '\n') ++tw.typedpos;
  if (tw.typedpos >= tw.typed.size()) return;
  std::string_view rest(tw.typed);
  rest.remove_prefix(tw.typedpos);
  rest = rest.substr(0, rest.find('\n'));
  const std::size_t k = linepiece(rest);
  std::copy(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(k), line);
  n = static_cast<hxint>(k);
  tw.typedpos += k;
}

void typedclear() {
  tw.typed.clear();
  tw.typedpos = 0;
}

std::string typedrest() { return tw.typedpos < tw.typed.size() ? tw.typed.substr(tw.typedpos) : std::string(); }

void settypedrest(std::string rest) {
  tw.typed = std::move(rest);
  tw.typedpos = 0;
}

// Hands over at most one received line per call, returning 1 for it; further lines need further
// calls. Empty lines only repeat the prompt and the loop reads on.
hxint pastelines() {
  for (;;) {
    if (!isopen()) return 0;
    char buf[pastemax + 1];
    hxint len = pastemax;
    const hxint got = xselgetline(buf, len);
    if (got == 0) return 0;
    len = std::clamp<hxint>(len, 0, pastemax);
    std::string text(buf, static_cast<std::size_t>(len));
    // Control characters, tabs included, become blanks; bytes above 127 stay.
    for (char& c : text)
      if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    if (got == 1 && text.empty()) {
      ringnewline();
      ringappend(tw.prompt);
      ringsetprompt(static_cast<hxint>(tw.prompt.size()));
      textwinrepaint();
      continue;
    }
    ringappend(text);
    // An unfinished line stays open after the prompt, where the user can edit it and end it with
    // Enter.
    if (got != 1) {
      textwinrepaint();
      return 0;
    }
    std::string line;
    // Read back from the ring rather than from text, so characters typed before the paste belong
    // to the line.
    for (hxint p = typedstart(); p < textring.charpos; ++p) line += ringchar(p);
    tw.typed = line;
    tw.typedpos = 0;
    ringnewline();
    textwinrepaint();
    return 1;
  }
}

// Unlike textwinstart this also drops the geometry and the gathered line; it does not close the
// window.
void textwinreset() { tw = Textwin{}; }

}  // namespace hx
