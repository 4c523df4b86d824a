// The block-boundary interface commands of every phase: see bbcmds.h.
#include "main/bbcmds.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/bbstore.h"
#include "part/datafiles.h"
#include "partphase/interfaces/bbtyped.h"

namespace hx {

namespace {

// Both commands prompt for their operands one at a time and give up as soon as one cannot be read
// or used. getbb probes the file in stages, so that a bad name or number is reported before the
// next question, and then repeats its copying read with the overwrite flag set if the alias is
// taken. mbb works out its storage first, lets bbtyped fill it, and raises the highest interface
// number after that has succeeded.
constexpr hxint aliasmax = 6369;

bool number(std::string_view prompt, hxint& n) {
  double r = 0.0;
  return readreal(prompt, r, n) == Status::ok;
}

// "getbb": the whole file name is used.
Handled getbb(Gctx&) {
  char name[linelen + 1];
  hxint st = 0;
  readfilename(" Part file name:", name, linelen, st);
  if (st == -1) {
    inputerrtext(" error - filename too long (max of 256 characters)");
    return Handled::taken;
  }
  if (st != 0) return Handled::taken;
  const std::string file(trimmed(name, linelen));
  bbfileread(file, 0, 0, st, 2);
  if (st == 1) {
    inputerrtext(" error - file does not exist");
    return Handled::taken;
  }
  bbfileread(file, 0, 0, st, 3);
  if (st == bbfilerefused) return Handled::taken;
  if (st == 4) {
    inputerrtext(" warning - file does not contain any bb interface data");
    return Handled::taken;
  }
  hxint b = 0, a = 0;
  if (!number(" Part file BB number:", b)) return Handled::taken;
  // The same call as before, now with the chosen number: it is looked up before an alias is asked
  // for.
  bbfileread(file, b, 0, st, 3);
  if (st == bbfilerefused) return Handled::taken;
  if (st == 2) {
    inputerrtext(" error - interface number " + fmti(b, 4) + " not found in file");
    return Handled::taken;
  }
  if (!number(" alias BB number:", a)) return Handled::taken;
  if (a < 1 || a > aliasmax) {
    // The limit is spelled out in this text, so it has to change together with aliasmax.
    inputerrtext(" error - interface number must be an integer from 1 through 6369");
    return Handled::taken;
  }
  constexpr std::string_view ask = " overwrite previously defined bb interface (YES or NO)?";
  hxint overwrite = 0;
  for (;;) {
    // The first pass goes in with overwrite 0; status 3 means that the alias is in use, and leads
    // to the question and a second pass with 1.
    bbfileread(file, b, a, st, overwrite);
    if (st == bbfilerefused) return Handled::taken;
    if (st != 3) return Handled::redraw;
    if (primaryinput()) {
      for (;;) {
        char w[8];
        if (readword(ask, w) != Status::ok) return Handled::taken;
        if (wordis(w, "n") || wordis(w, "no")) return Handled::taken;
        if (wordis(w, "y") || wordis(w, "yes")) break;
        inputerrtext(" warning - illegal response");
      }
    } else {
      // From a command file the answer is not asked for: a "no" after the
      // alias keeps the interface, a "yes" is taken as well (the journal
      // holds it), any other token stays for the next command.
      hxint iv = 0, kind = 0;
      double rv = 0.0;
      char text[24];
      if (readnumword(ask, iv, rv, text, kind) != Status::ok) return Handled::taken;
      std::string t(trimmed(text, sizeof text));
      for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (kind == 3 && (t == "n" || t == "no" || t == "y" || t == "yes")) {
        // The token has only been looked at so far. This read takes it off the line, or a "yes"
        // would be left for the next command.
        char w[8];
        (void)readword(ask, w);
        if (t == "n" || t == "no") return Handled::taken;
      }
    }
    // From a command file this is also reached without any answer, so silence there overwrites.
    overwrite = 1;
  }
}

void mbb() {
  hxint m = 0, rows = 0, cols = 0;
  if (!number(" master block boundary number:", m)) return;
  if (m < 1) return inputerrtext(" error - Block Boundary number must be positive");
  if (!number(" number of nodes in each row:", rows)) return;
  if (rows < 1) return inputerrtext(" error - number of rows must be positive");
  if (!number(" number of nodes in each column:", cols)) return;
  if (cols < 1) return inputerrtext(" error - number of columns must be positive");
  hxint words = 0;
  // Tested before any room is laid out: once mbbwords succeeds, 4 * rows * cols below cannot
  // overflow.
  if (!mbbwords(m, rows, cols, bbstorage.highest, words) || words > wafreewords())
    return inputerrtext(" error - block boundary interface too large for the work space");
  // The old length is both where the new points begin and the length to return to on failure.
  const hxint start = walen(wa::surfaces);
  wasetlen(wa::surfaces, start + 4 * rows * cols);
  if (m > bbstorage.highest) {
    wasetlenmin(wa::bbif99, bbrec::realwords * m);
    wasetlenmin(wa::bbifint, bbrec::words * m);
  }
  wacommit();
  if (bbtyped(m, start, rows, cols) != 0) {
    // The room asked for goes back.
    waensure(wa::surfaces, start);
    return;
  }
  bbraisehighest(m);
  waensuremin(wa::surfpiccoord, 3 * rows * cols);
}

// mbb returns nothing and needs the wrapper; getbb reports for itself because a finished copy asks
// for a redraw.
constexpr Gcmd commands[] = {
    {"mbb", taken<mbb>},
    {"getbb", getbb},
};

}  // namespace

// For m = 5, highest = 3 and 2 x 3 points, this gives 4 * 6 = 24 words plus two records of each
// kind. When m is not above highest, no record words are counted.
bool mbbwords(hxint m, hxint rows, hxint cols, hxint highest, hxint& words) {
  hxint pts = 0, grid = 0, recs = 0;
  if (__builtin_mul_overflow(rows, cols, &pts) || __builtin_mul_overflow(pts, hxint{4}, &grid))
    return false;
  if (m > highest &&
      __builtin_mul_overflow(m - highest, bbrec::realwords + bbrec::words, &recs))
    return false;
  return !__builtin_add_overflow(grid, recs, &words);
}

Gtable bbtable() { return commands; }

}  // namespace hx
