// The line reader and the journal echo: see cmdline.h.
#include "input/cmdline.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/endrun.h"
#include "core/ioerr.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/units.h"
#include "input/blocks.h"
#include "input/dispfilter.h"
#include "input/include.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/picstate.h"

namespace hx {

namespace {

// An "INCLUDE" met at the end of an echoed line whose file name is still to come.
bool inclnamepending = false;

// Puts a text read from a source into the linelen columns of the line.
void fillline(const std::string& rec) {
  const std::size_t k = std::min<std::size_t>(rec.size(), linelen);
  std::memcpy(input::cmdline.line, rec.data(), k);
  std::memset(input::cmdline.line + k, ' ', linelen - k);
}

// The common end of a line taken from a file or the terminal.
void acceptline() {
  Cmdline& c = input::cmdline;
  c.replayed = false;
  c.cutcol = 0;
  crtoblank(c.line, linelen);
  ++c.linecount;
  tabtoblank(c.line, linelen);
  std::memcpy(c.rawline, c.line, linelen);
  if (!c.verbatim) lowercopy(c.line, c.line, linelen);
  c.pos = 1;
}

bool wordeq(const char* w8, const char* kw) { return wordis(w8, kw); }

// The picture word of the part phase when input comes back to the terminal.
const char* refreshword() {
  const hxint k = input::picstate.pictkind;
  const char* w = input::picstate.lastpicword;
  if (k == 10 || (k == 0 && wordeq(w, "zzzz"))) return "zzzz";
  if (k == 8 || (k == 0 && wordeq(w, "zzz"))) return "zzz";
  if (k == 6 || (k == 0 && wordeq(w, "tvv"))) return "tvv";
  if (k == 4 || (k == 0 && wordeq(w, "disp"))) return "disp";
  return "draw";
}

void putword(hxint col, const char* w) {
  for (hxint i = 0; w[i] != '\0' && col + i <= linelen; ++i)
    input::cmdline.line[col + i - 1] = input::cmdline.rawline[col + i - 1] = w[i];
}

bool redrawwanted() { return input::picstate.redrawflags[0] == 1 || input::picstate.redrawflags[1] == 1; }

// A line longer than the linelen columns of the command line is cut; the user
// hears of it whenever the cut loses more than blanks.
void warnifcut(const Linerest& rest) {
  if (rest.text) putmsgtext(" warning - input line longer than 256 characters: the rest is ignored");
}

// The prompt kind of the interface: 1 for a command prompt, -1 for any
// other.
hxint promptkind(std::string_view prompt) {
  const std::size_t n = prompt.size();
  if ((n == 7 && (prompt == " block>" || prompt == " blude>" || prompt == " merge>")) ||
      (n == 9 && prompt == " control>") || (n == 10 && prompt == " cylinder>") ||
      (n == 14 && prompt == " next CI line>"))
    return 1;
  return -1;
}

// The prompts at which a command loop waits for its next command word.
bool loopprompt(std::string_view prompt) {
  return promptkind(prompt) == 1 || prompt == " sphere>" || prompt == " beam>" ||
         prompt == " lattice>";
}

// The operand prompt of a command from a command file that the terminal is
// asked to complete; empty while none is.
std::string waiting;

void terminalline(std::string_view prompt, bool fromfile) {
  Cmdline& c = input::cmdline;
  waiting = fromfile && !loopprompt(prompt) ? std::string(prompt) : std::string();
  if (gnogui()) {
    (void)unitwritetext(termout, prompt);
    std::string rec;
    Linerest rest;
    const hxint st = unitreadline(termin, rec, linelen, rest);
    // The end of the terminal input ends the run, as it does without the
    // interface; the same read would otherwise fail again and again. Any
    // other failure is reported, and the run ends as an error.
    if (st == iostat_eof) endofinput();
    if (st != 0) {
      ioerrread(termin, st, false);
      endrun(2);
    }
    fillline(rec);
    warnifcut(rest);
  } else {
    const hxint kind = promptkind(prompt);
    if (runmode.guiflag == 1) uihooks.normcursor();
    uihooks.winflush(-1);
    hxint done = 0;
    hxint len = 0;
    char buf[linelen];
    do {
      uihooks.mainloop(done, buf, len, kind, prompt);
      uihooks.winflush(-1);
    } while (done == 0);
    if (runmode.guiflag == 1) uihooks.busycursor();
    len = std::clamp<hxint>(len, 0, linelen);
    std::memcpy(c.line, buf, static_cast<std::size_t>(len));
    std::memset(c.line + len, ' ', static_cast<std::size_t>(linelen - len));
  }
  waiting.clear();
  acceptline();
}

}  // namespace

bool phaseprompt(std::string_view prompt) {
  return prompt == " control>" || prompt == " block>" || prompt == " cylinder>" || prompt == " sphere>" ||
         prompt == " blude>" || prompt == " merge>";
}

void crtoblank(char* text, hxint n) {
  for (hxint i = 0; i < n; ++i)
    if (text[i] == '\r') text[i] = ' ';
}

void inclfilter(char* text, hxint first, hxint last, hxint& empty) {
  empty = 0;
  bool blanked = false;
  hxint j = first;
  for (;;) {
    if (!inclnamepending) {
      hxint k = 0;
      for (hxint c = j; c + 6 <= last; ++c) {
        if (std::memcmp(text + c - 1, "INCLUDE", 7) == 0) {
          k = c;
          break;
        }
      }
      if (k == 0) break;
      inclnamepending = true;
      blankcols(text, k, k + 6);
      blanked = true;
      j = k + 7;
    }
    while (j <= last && text[j - 1] == ' ') ++j;
    if (j > last) break;
    inclnamepending = false;
    while (j <= last && text[j - 1] != ' ') text[(j++) - 1] = ' ';
    blanked = true;
    if (j > last) break;
    j += 1;
  }
  if (blanked) {
    bool all = true;
    for (hxint c = first; c <= last && all; ++c) all = text[c - 1] == ' ';
    empty = all ? 1 : 0;
  }
}

void journalecho(const char* text, hxint n, Echofilter filter) {
  char buf[linelen];
  n = std::clamp<hxint>(n, 0, linelen);
  std::memcpy(buf, text, static_cast<std::size_t>(n));
  hxint len = static_cast<hxint>(trimlen(buf, static_cast<std::size_t>(n)));
  if (len < 2) {
    std::memset(buf + len, ' ', static_cast<std::size_t>(2 - len));
    len = 2;
  }
  hxint empty = 0;
  if (filter == Echofilter::include) {
    inclfilter(buf, 1, len, empty);
  } else if (filter == Echofilter::display) {
    hxint from = 1;
    dispwordcode(buf, from, len, empty);
  }
  if (empty == 1) return;
  (void)unitwriteline(journalunit, std::string_view(buf, static_cast<std::size_t>(len)));
  // A journal that lost a line no longer repeats the run: the run ends,
  // and the end of the run reports the failure.
  if (unitwritefailure(journalunit) != 0 && runending == 0) endrun(2);
}

void nextline(std::string_view prompt) {
  Cmdline& c = input::cmdline;
  ++c.lineserial;
  // A line asked for while a command file is read continues a command of
  // that file, also when the file ends here and the terminal must give it.
  const bool fromfile = c.curunit != termin;
  if (!c.queued.empty()) {
    // The line before goes into the journal by its source's rule; the queued
    // one is read as typed.
    if (c.linecount > 0)
      journalecho(c.line, linelen, c.curunit != termin ? Echofilter::include : Echofilter::display);
    const std::string q = c.queued.front();
    c.queued.erase(c.queued.begin());
    fillline(q);
    acceptline();
    return;
  }
  bool suppress = false;
  if (input::storedblock.linecount > 0) {
    if (blockforcut()) {
      // A loop statement's operands must stand on its own line.
      std::memset(c.line, ' ', linelen);
      std::memcpy(c.line, "escape", 6);
      c.pos = 1;
      return;
    }
    if (blockreplay()) {
      c.pos = 1;
      c.replayed = true;
      return;
    }
    input::storedblock.loopcount = 0;
    suppress = true;
  }
  while (c.curunit != termin) {
    if (c.linecount > 0 && !suppress) journalecho(c.line, linelen, Echofilter::include);
    suppress = false;
    std::string rec;
    Linerest dropped;
    const hxint st = unitreadline(c.curunit, rec, linelen, dropped);
    if (st == 0) {
      fillline(rec);
      acceptline();
      warnifcut(dropped);
      return;
    }
    if (st != iostat_eof) ioerrread(c.curunit, st, true);
    hxint cs = 0;
    chginfl(0, cs);
    blankcols(c.line, 1, c.pos - 1);
    blankcols(c.rawline, 1, c.pos - 1);
    if (c.curunit == termin && runmode.cmdphase == 2 && redrawwanted()) {
      blankcols(c.line, 1, 4);
      blankcols(c.rawline, 1, 4);
      putword(1, refreshword());
      c.pos = 1;
      return;
    }
    bool rest = false;
    for (hxint k = std::max<hxint>(c.pos, 1); k <= linelen && !rest; ++k) rest = c.line[k - 1] != ' ';
    if (rest) return;
    if (c.curunit != termin) {
      suppress = true;
      continue;
    }
    if (c.resumed == 1 && !gnogui() && runmode.cmdphase == 2) uihooks.compwinredraw(2, 0);
    c.resumed = 0;
    suppress = true;
  }
  if (c.linecount > 0 && !suppress)
    journalecho(c.line, linelen, c.verbatim ? Echofilter::none : Echofilter::display);
  // The line is in the journal now: should the terminal input end here, the
  // end of the run must not write it a second time.
  std::memset(c.line, ' ', linelen);
  const std::string keep(prompt);
  terminalline(keep, fromfile);
}

void saveline() {
  Cmdline& c = input::cmdline;
  ++c.lineserial;
  // The rest of an interrupted command file's line is parked in resttext;
  // an error typed at the terminal meanwhile must not destroy it.
  const bool parked = c.resumepos >= 0;
  const hxint cut = c.cutcol > 0 ? c.cutcol : c.tokstart;
  c.cutcol = 0;
  blankcols(c.line, cut, linelen);
  if (!parked) blankcols(c.resttext, cut, linelen);
  if (!c.replayed) journalecho(c.line, linelen, Echofilter::include);
  std::memset(c.line, ' ', linelen);
  std::memcpy(c.line, "escape ", 7);
  if (!parked) {
    std::memset(c.resttext, ' ', linelen);
    std::memcpy(c.resttext, "escape ", 7);
  }
  c.tokstart = 7;
  c.pos = lineend;
}

void cmdinterrupt() {
  Cmdline& c = input::cmdline;
  blockpark();
  hxint after = c.tokend + 1;
  while (after <= linelen && c.line[after - 1] == ' ') ++after;
  const bool semi = after <= linelen && c.line[after - 1] == ';';
  for (hxint k = 1; k <= linelen; ++k) {
    c.resttext[k - 1] = k <= c.tokend ? ' ' : c.line[k - 1];
    c.restraw[k - 1] = k <= c.tokend ? ' ' : c.rawline[k - 1];
  }
  blankcols(c.line, c.tokstart, linelen);
  uihooks.panellock(-1);
  c.resumepos = c.tokend;
  c.resumeunit = c.curunit;
  c.resumelinecount = c.linecount;
  c.resumed = 0;
  c.pos = lineend;
  c.curunit = termin;
  if (runmode.cmdphase == 2 && redrawwanted()) putword(c.tokstart, refreshword());
  if (input::picstate.mergepickind > 0 && (runmode.cmdphase == 2 || runmode.cmdphase == 3) && !semi) {
    const char* w = input::picstate.lastpicword;
    const char* pic = nullptr;
    if (wordeq(w, "poor")) pic = "poor";
    else if (wordeq(w, "view") || wordeq(w, "disp") || wordeq(w, "display")) pic = "disp";
    else if (wordeq(w, "wire") || wordeq(w, "draw")) pic = "draw";
    else if (wordeq(w, "tvv")) pic = "tvv";
    if (pic != nullptr) {
      c.pos = c.tokstart;
      putword(c.tokstart, pic);
    }
  }
  if (!gnogui() && runmode.cmdphase == 2) uihooks.compwinredraw(2, 0);
}

void cmdinclude() {
  Cmdline& c = input::cmdline;
  blankcols(c.line, c.tokstart, c.tokend);
  blankcols(c.rawline, c.tokstart, c.tokend);
  if (c.tokstart > 1) {
    journalecho(c.line, c.tokstart - 1, Echofilter::display);
    // A typed line counts as taken once it is in the journal; a command
    // file's count must stay the file's line number.
    if (c.curunit == termin) ++c.linecount;
  }
  inclopen();
}

void cmdresume() {
  Cmdline& c = input::cmdline;
  ++c.lineserial;
  blockunpark();
  if (c.tokstart > 1) journalecho(c.line, c.tokstart - 1, Echofilter::display);
  std::memset(c.line, ' ', linelen);
  std::memset(c.rawline, ' ', linelen);
  for (hxint k = c.resumepos; k <= linelen; ++k) {
    c.line[k - c.resumepos] = c.resttext[k - 1];
    c.rawline[k - c.resumepos] = c.restraw[k - 1];
  }
  c.pos = 1;
  c.resumed = 1;
  c.histreset = 1;  // the command descriptions rebuild the history table
  uihooks.panellock(0);
  c.resumepos = -1;
  c.curunit = c.resumeunit;
  // The file's own line count goes on where it stopped, so that its later
  // input errors name the right line.
  c.linecount = c.resumelinecount;
  if (!gnogui() && runmode.cmdphase == 2) {
    uihooks.compwinframe();
    uihooks.compwinredraw(0, 0);
  }
}

void clearhistreset() { input::cmdline.histreset = 0; }

void queueinput(std::string_view line) { input::cmdline.queued.emplace_back(line); }

void setinputunit(hxint unit) {
  input::cmdline.curunit = unit;
  input::cmdline.linecount = 0;
}

void journalend() {
  const Cmdline& c = input::cmdline;
  // A line of a stored block is in the journal with its block; a lent line
  // stands for the command line it replaced.
  if (c.lent)
    journalecho(c.lentline, linelen, c.curunit == termin ? Echofilter::display : Echofilter::none);
  else if (!c.replayed)
    journalecho(c.line, linelen, c.curunit == termin ? Echofilter::display : Echofilter::none);
  if (runmode.guiflag == 1) inclcloseall();
}

std::size_t journallastline(char* buf, std::size_t cap) {
  // The line cut after its last non-blank, but at least 2 columns. The
  // display filter only rearranges the characters of its buffer.
  const Cmdline& c = input::cmdline;
  const char* line = c.lent ? c.lentline : c.line;
  std::size_t k = sizeof input::cmdline.line;
  while (k > 0 && line[k - 1] == ' ') --k;
  if (k < 2) k = 2;
  const std::size_t n = std::min(cap, sizeof input::cmdline.line);
  std::memcpy(buf, line, n);
  hxint from = 1;
  hxint len = static_cast<hxint>(std::min(k, n));
  hxint empty = 0;
  if (input::cmdline.curunit == termin) dispwordcode(buf, from, len, empty);
  return empty == 0 && (c.lent || !c.replayed) ? static_cast<std::size_t>(len) : 0;
}

Cmdlineloan::Cmdlineloan() {
  Cmdline& c = input::cmdline;
  std::memcpy(line_, c.line, linelen);
  std::memcpy(raw_, c.rawline, linelen);
  pos_ = c.pos, tokstart_ = c.tokstart, tokend_ = c.tokend, cutcol_ = c.cutcol;
  lineserial_ = c.lineserial, replayed_ = c.replayed;
  // A loan within a loan keeps the command line the outer one saved.
  if (!c.lent) std::memcpy(c.lentline, c.line, linelen);
  lent_ = c.lent;
  c.lent = true;
}

Cmdlineloan::~Cmdlineloan() {
  Cmdline& c = input::cmdline;
  std::memcpy(c.line, line_, linelen);
  std::memcpy(c.rawline, raw_, linelen);
  c.pos = pos_, c.tokstart = tokstart_, c.tokend = tokend_, c.cutcol = cutcol_;
  c.lineserial = lineserial_, c.replayed = replayed_;
  c.lent = lent_;
}

void cmdlineshow(std::string_view text) {
  Cmdline& c = input::cmdline;
  if (!c.lent) return;
  const std::size_t k = std::min<std::size_t>(text.size(), linelen);
  std::memcpy(c.line, text.data(), k);
  std::memset(c.line + k, ' ', linelen - k);
  std::memcpy(c.rawline, c.line, linelen);
  c.pos = lineend;
  c.tokstart = c.tokend = 1;
  c.cutcol = 0;
  c.replayed = true;  // never echoed
  ++c.lineserial;
}

void cmdlinecaret(hxint col) {
  if (input::cmdline.lent) input::cmdline.tokstart = std::clamp<hxint>(col, 1, linelen);
}

void cmdinputend() {
  if (waiting.empty()) return;
  std::string_view p = waiting;
  while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
  // The prompt stands on the terminal without its line end.
  termline("");
  putmsgtext(std::string(" error - end of input: the command waiting for \"")
                 .append(p)
                 .append("\" was left incomplete"));
  // The terminal is the source now, whose messages are counted only when
  // no one types them.
  if (!msgstate.termcounted) counterror();
  waiting.clear();
}

void cmdlinereset() {
  input::cmdline = Cmdline{};
  inclnamepending = false;
  waiting.clear();
}

}  // namespace hx
