// The message printer and the input-error report: see message.h.
#include "input/message.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/endrun.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/units.h"
#include "input/blocks.h"
#include "input/cmdline.h"
#include "input/dispfilter.h"

namespace hx {

namespace {

constexpr hxint journal = journalunit;

// Writes characters 1..n of msgbuf as lines of at most linelen characters, each
// with the given lead; n below 1 writes the lead alone.
void writechunks(hxint unit, std::string_view lead, hxint n) {
  if (n < 1) {
    (void)unitwriteline(unit, lead);
    return;
  }
  for (hxint b = 0; b < n; b += linelen) {
    const hxint k = std::min<hxint>(linelen, n - b);
    std::string rec(lead);
    rec.append(input::msgbuf + b, static_cast<std::size_t>(k));
    (void)unitwriteline(unit, rec);
  }
}

// The text window: the message becomes one closed line of the ring.
void ringput(hxint n) {
  uihooks.postevent(1);
  Textring& r = input::textring;
  hxint p = r.charpos;
  hxint& c = r.linecount;
  const hxint last = c > 0 ? r.linestart[(c - 1) % Textring::maxlines] : 0;
  if (p > last) {
    // The last line holds text that was never closed: close it first.
    r.linestart[c % Textring::maxlines] = p;
    ++c;
  }
  for (hxint i = 0; i < n; ++i) r.ring[(p + i) % Textring::ringsize] = input::msgbuf[i];
  hxint d = 0;
  for (hxint i = n; i >= 1; --i) {
    if (input::msgbuf[i - 1] != ' ') {
      d = i;
      break;
    }
  }
  if (d == 0) {
    d = 1;
    r.ring[p % Textring::ringsize] = ' ';
  }
  p += d;
  r.charpos = p;
  r.linestart[c % Textring::maxlines] = p;
  r.linechars[c % Textring::maxlines] = 0;
  ++c;
  r.linechars[c % Textring::maxlines] = 0;
}

}  // namespace

hxint ringlinestart(hxint k) {
  return k <= 0 ? 0 : textring.linestart[(k - 1) % Textring::maxlines];
}

hxint ringopenstart() { return ringlinestart(textring.linecount); }

void ringappend(std::string_view text) {
  Textring& r = input::textring;
  for (const char ch : text) r.ring[(r.charpos++) % Textring::ringsize] = ch;
}

void ringnewline() {
  Textring& r = input::textring;
  r.linestart[r.linecount % Textring::maxlines] = r.charpos;
  ++r.linecount;
  r.linechars[r.linecount % Textring::maxlines] = 0;
}

hxint ringunwrite(hxint n) {
  Textring& r = input::textring;
  const hxint floor = ringopenstart() + ringprompt(r.linecount);
  const hxint k = std::clamp<hxint>(r.charpos - floor, 0, std::max<hxint>(n, 0));
  r.charpos -= k;
  return k;
}

void ringsetprompt(hxint len) {
  Textring& r = input::textring;
  r.linechars[r.linecount % Textring::maxlines] = std::max<hxint>(len, 0);
}

void seterrmode(hxint mode) { input::msgstate.errmode = mode; }
void settermcounted(bool counted) { input::msgstate.termcounted = counted; }

namespace {
// Whether the messages of the line being read are counted: a command
// file's, or the terminal's when they are to be.
bool counting() { return input::cmdline.curunit != termin || input::msgstate.termcounted; }
}  // namespace
void setmsgquiet(hxint quiet) { input::msgstate.msgquiet = quiet; }

namespace {
// Set while a line is printed whose message was counted, or is not to be,
// by its caller (putmsgnotcounted).
bool notcounted = false;
}  // namespace

void putmsg(hxint n) {
  if (input::msgstate.msgquiet == 1) return;
  n = std::min<hxint>(n, sizeof input::msgbuf);
  const bool counted = counting() && !notcounted;
  const bool quiet = input::msgstate.errmode == 1 || input::msgstate.errmode == 3;
  if (std::memcmp(input::msgbuf, " error", 6) == 0) {
    if (counted) counterror();
    input::msgstate.countedline = input::cmdline.lineserial;
  } else if (std::memcmp(input::msgbuf, " warning ", 9) == 0) {
    if (counted && input::msgbuf[9] == '-') countwarning();
    if (input::msgbuf[9] == '-') input::msgstate.countedline = input::cmdline.lineserial;
    if (quiet) return;
  }
  if (runmode.guiflag == 0) {
    // Without the interface: the line cut after its last non-blank of the first linelen.
    std::size_t k = linelen;
    while (k > 0 && input::msgbuf[k - 1] == ' ') --k;
    termline(k == 0 ? std::string_view(" ") : std::string_view(input::msgbuf, k));
    return;
  }
  if (gnogui()) writechunks(termout, "", n);
  else ringput(n);
  writechunks(journal, "c ", n);
}

void putmsgtext(std::string_view text) {
  const std::size_t n = std::min(text.size(), sizeof input::msgbuf);
  std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
  std::memcpy(input::msgbuf, text.data(), n);
  putmsg(static_cast<hxint>(n));
}

void putwarnlong(std::string_view text) {
  for (const std::string& line : cutlist(std::string(text), static_cast<std::size_t>(linelen), " warning   ")) putmsgtext(line);
}

void putmsgnotcounted(std::string_view text) {
  notcounted = true;
  putmsgtext(text);
  notcounted = false;
}

void countmsg(Msgcount kind, hxint n) {
  if (input::msgstate.msgquiet == 1 || kind == Msgcount::none || n <= 0 || !counting()) return;
  if (kind == Msgcount::error) counterror(n);
  else countwarning(n);
  input::msgstate.countedline = input::cmdline.lineserial;
}

void putmsgcounted(std::string_view text) {
  putmsgtext(text);
  if (input::msgstate.msgquiet == 1) return;
  if (counting()) counterror();
  input::msgstate.countedline = input::cmdline.lineserial;
}

void inputerrtext(std::string_view text, hxint stop) {
  putmsgtext(text);
  inputerr(stop);
}

void showcaret(hxint col) {
  hxint k = static_cast<hxint>(trimlen(input::cmdline.line, linelen));
  if (k < 1) k = 1;
  putmsgtext(std::string_view(input::cmdline.line, static_cast<std::size_t>(k)));
  if (col >= 2) {
    const hxint c = std::min<hxint>(col, sizeof input::msgbuf);
    std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
    input::msgbuf[c - 1] = '^';
    putmsg(c);
  } else {
    putmsgtext(" ^");
  }
}

void inputerr(hxint stop) {
  input::dispfilter.pending = 0;
  const bool fromfile = input::cmdline.curunit != termin;
  // The message of this error was printed on the line being read: one
  // without " error" (or " warning -") is counted here.
  if (counting() && input::msgstate.countedline != input::cmdline.lineserial) counterror();
  input::msgstate.countedline = input::cmdline.lineserial;
  if (fromfile) {
    const std::string stars(40, '*');
    putmsgtext(stars);
    putmsgtext("INPUT FILE NAME:");
    std::string name = unitinquire(input::cmdline.curunit).name;
    if (name.size() > linelen) name.resize(linelen);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    putmsgtext(name.empty() ? std::string(" Unknown") : name);
    putmsgtext(stars);
    putmsgtext(" This error was found on line number " + fmti(input::cmdline.linecount, 8) +
               " near the caret.");
  }
  showcaret(input::cmdline.tokstart);
  if (fromfile && (input::msgstate.errmode == 2 || input::msgstate.errmode == 3)) {
    // Suspend the command file as "interrupt" does; the bad line's rest is
    // lost, so "resume" goes on with the file's next line.
    saveline();
    blockpark();
    uihooks.panellock(-1);
    std::memset(input::cmdline.restraw, ' ', linelen);
    input::cmdline.resumeunit = input::cmdline.curunit;
    input::cmdline.resumelinecount = input::cmdline.linecount;
    input::cmdline.curunit = termin;
    input::cmdline.resumepos = 81;
    input::cmdline.pos = 81;
    return;
  }
  if (fromfile && stop != 0) endrun(2);
  saveline();
}

void inputerrat(const Tokenplace& place, hxint stop) {
  Cmdline& c = input::cmdline;
  if (place.line == c.lineserial && place.col >= 1) c.tokstart = place.col;
  inputerr(stop);
}

void fatalmsg(const char* text, hxint n) {
  const hxint k = n >= 511 ? 511 : n;
  if (k >= 1) {
    std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
    std::memcpy(input::msgbuf, text, static_cast<std::size_t>(k));
    putmsg(k);
  }
  endrun(2);
}

void messagereset() {
  std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
  input::textring.charpos = 0;
  input::textring.linecount = 0;
  input::textring.linechars[0] = 0;
  input::msgstate = Msgstate{};
}

}  // namespace hx
