// Ending the run: see endrun.h.
#include "core/endrun.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/parchunks.h"
#include "core/runmode.h"
#include "core/runreset.h"
#include "core/settings.h"
#include "core/uihooks.h"
#include "core/units.h"

namespace hx {

namespace {

// Units closed at the end, in this order; the scratch units lose their files.
struct Closing {
  hxint unit;
  bool remove;
};
constexpr Closing closeorder[] = {
    {82, false}, {84, false}, {7, true},  {8, true},  {9, true},  {14, true},
    {15, true},  {16, true},  {17, true}, {18, true}, {12, false}, {87, true},
    {88, true},  {89, true},  {90, true}, {19, true}, {46, false},
};

// The lines are built in fixed buffers with no allocation, so that the
// signal path can share them.
struct Line {
  char text[300];
  std::size_t n = 0;
  void add(const char* s) {
    while (*s != '\0' && n < sizeof text) text[n++] = *s++;
  }
  void add(const char* s, std::size_t k) {
    for (std::size_t i = 0; i < k && n < sizeof text; ++i) text[n++] = s[i];
  }
  // v right-aligned in at least w columns: a count wider than its field
  // takes the columns its digits need.
  void addint(hxint v, int w) {
    char digits[24];
    int k = 0;
    const bool neg = v < 0;
    unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
      digits[k++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (neg) digits[k++] = '-';
    for (int i = k; i < w; ++i) add(" ");
    while (k > 0) add(&digits[--k], 1);
  }
};

Endhooks hooks;
std::vector<std::string> notes;

// The count lines, in the terminal form ("  ...") and the journal form
// ("c ..."): each terminal line is followed by its journal copy.
template <class Put>
void countlines(Put put) {
  const auto count = [&](hxint v, const char* what) {
    Line term;
    term.add("  ");
    term.addint(v, 6);
    term.add(what);
    Line jour;
    jour.add("c ");
    jour.add(term.text + 2, term.n - 2);
    put(termout, term);
    put(journalunit, jour);
  };
  // The files that reached their names: a deck still open now is
  // unfinished, and the end drops it.
  count(runmode.written, " OUTPUT FILE(S) WRITTEN");
  if (runcounts.errors > 0) count(runcounts.errors, " ERROR(S)");
  if (runcounts.warnings > 0) count(runcounts.warnings, " WARNING(S)");
}

// The verdict line of code 1 or 2 after lead ("  " or "c  "); empty for
// any other code.
Line verdictline(hxint verdict, const char* lead) {
  Line l;
  const char* word = verdict == 1 ? "NORMAL TERMINATION" : verdict == 2 ? "ERROR TERMINATION" : nullptr;
  if (word != nullptr) {
    l.add(lead);
    l.add(word);
  }
  return l;
}

hxint verdictof(hxint code) { return code == 1 && runcounts.errors > 0 ? 2 : code; }

// An error end counts the error that ended it where no message counted one
// (a write that failed, a signal, an input error after a warning), so that
// the counts printed never show an error end without an error.
void counttheend(hxint verdict) {
  if (verdict == 2 && core::runcounts.errors == 0) core::runcounts.errors = 1;
}

}  // namespace

void journalfailreport(hxint st) {
  termline(" Hexmaker : Error : Cannot write session file");
  if (st > 0 && st < iostat_badunit) {
    const char* text = std::strerror(static_cast<int>(st));
    if (text != nullptr && *text != '\0') termline(std::string(20, ' ') + text);
  }
}

Runcounts core::runcounts;
void counterror(hxint n) { core::runcounts.errors = satadd(core::runcounts.errors, std::max<hxint>(n, 0)); }
void countwarning(hxint n) { core::runcounts.warnings = satadd(core::runcounts.warnings, std::max<hxint>(n, 0)); }
void setendhooks(const Endhooks& h) { hooks = h; }
void setendnotes(std::vector<std::string> lines) { notes = std::move(lines); }

void endhooksmissing(Hooknames& m) {
  hookneed(m, "endhooks.echo", hooks.echo);
  hookneed(m, "endhooks.lastline", hooks.lastline);
  hookneed(m, "endhooks.inputend", hooks.inputend);
}

void endofinput() {
  if (hooks.inputend != nullptr && runending == 0) hooks.inputend();
  endrun(1);
}

void endrun(hxint code) {
  // A worker's chunk has no end of its own to run (the caller's thread owns
  // the files and the run); the caller's end stops the workers' chunks
  // before it closes the files they read.
  if (onpoolworker()) endrunsafe(code);
  poolhalt();
  if (runending != 0) progexit(1);  // a failure inside the end itself
  runending = 1;
  hxint verdict = verdictof(code);

  // The last line into the journal (a typed line without its display
  // commands, a command file's line as it stands; a line of a stored block
  // is in the journal with its block); with the interface on the include
  // files are closed here.
  if (hooks.echo != nullptr) hooks.echo();

  for (const Closing& c : closeorder) (void)unitclose(c.unit, c.remove);
  if (runmode.guiflag == 1) uihooks.stowclean();

  const auto put = [](hxint unit, const Line& l) {
    (void)unitwriteline(unit, std::string_view(l.text, l.n));
  };
  // A journal that could not be written in full does not repeat the run:
  // that is an error end, reported before the counts. The journal is closed
  // before the verdict is printed, so that a failed close counts too.
  const hxint jst = unitwritefailure(journalunit);
  if (jst != 0) {
    journalfailreport(jst);
    verdict = 2;
  }
  counttheend(verdict);
  for (const std::string& note : notes) {
    (void)unitwriteline(termout, "  " + note);
    (void)unitwriteline(journalunit, "c " + note);
  }
  countlines(put);
  if (verdict == 1 || verdict == 2) put(journalunit, verdictline(verdict, "c  "));
  const hxint late = unitisopen(journalunit) ? unitwritefailure(journalunit) : 0;
  const hxint cst = unitclose(journalunit);
  if (jst == 0 && (late != 0 || cst != 0)) {
    journalfailreport(late != 0 ? late : cst);
    verdict = 2;
  }
  if (verdict == 1 || verdict == 2) put(termout, verdictline(verdict, "  "));

  (void)unitclose(histunit);
  if (runmode.guiflag == 1) uihooks.displayclose();
  progexit(static_cast<int>(verdict - 1));
}

void endrunsafe(hxint code) noexcept {
  runending = 1;
  const hxint verdict = verdictof(code);
  // The same lines through write(2) only; the files are closed last, which
  // changes nothing that can be seen: scratch files vanished when they were
  // created, and unfinished output files are dropped. The include files,
  // the stow files and the display are left to the end of the process.
  char last[linelen];
  const std::size_t len = hooks.lastline != nullptr ? hooks.lastline(last, sizeof last) : 0;
  if (len > 0) unitsignalwriteline(journalunit, last, len);
  const auto put = [](hxint unit, const Line& l) { unitsignalwriteline(unit, l.text, l.n); };
  counttheend(verdict);
  countlines(put);
  if (verdict == 1 || verdict == 2) {
    put(journalunit, verdictline(verdict, "c  "));
    put(termout, verdictline(verdict, "  "));
  }
  unitsignalclose();
  ::_exit(static_cast<int>(verdict - 1));
}

void progexit(int status) {
  unitcloseall();
  runending = 0;
  throw RunEnd{status};
}

void endrunreset() {
  core::runcounts = Runcounts{};
  notes.clear();
}

}  // namespace hx
