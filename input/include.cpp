// Include files: see include.h.
#include "input/include.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "core/ioerr.h"
#include "core/textfmt.h"
#include "core/unitpool.h"
#include "core/units.h"
#include "input/cmdline.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Serves both the check before opening and a failed unitopen. It leaves the caller's status alone,
// so enter still returns 0 after this error.
void openfailed(std::string_view name) {
  putmsgtext(" error - unable to open input file:");
  putmsgtext(name);
  inputerr(1);
}

// A directory is refused here because opening one for reading can succeed on POSIX systems. Read
// permission is not tested; a file that lacks it fails in unitopen, with the same message.
bool isreadablefile(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Each step that can fail comes before the push onto inclstack, so the early returns add no level
// and do not switch the current unit to the new file.
void enter(hxint& status) {
  Cmdline& c = input::cmdline;
  status = 0;
  char name[linelen + 1];
  std::memset(name, ' ', sizeof name);
  hxint st = 0;
  readfilename(" File name to INCLUDE:", name, linelen, st);
  if (st == -1) {
    putmsgtext(" error - filename too long (max of 256 characters)");
    inputerr(1);
    return;
  }
  if (st != 0) {
    status = st;
    return;
  }
  const std::size_t k = trimlen(name, linelen);
  if (k == 0) {
    status = 1;
    return;
  }
  const std::string file(name, k);
  // The levels are indexed 0 to maxincludes - 1. At depth 10 the push below would write past the
  // array, so the eleventh nested file is refused before a unit is taken.
  if (input::inclstack.depth >= maxincludes) {
    putmsgtext(" error - too many nested INCLUDE statements");
    inputerr(1);
    return;
  }
  if (!isreadablefile(file)) return openfailed(file);
  const hxint u = unitfind(1);
  if (u == 0) {
    putmsgtext(" error - no available file units");
    inputerr(1);
    return;
  }
  if (unitopen(u, file, {.status = Fstatus::old, .action = Faction::read}) != 0) {
    return openfailed(file);
  }
  hxint rst = 0;
  // The unit is already open here, so each error return from this point on has to close it; once
  // it is reserved, it must be released as well.
  unitreserve(u, rst);
  if (rst != 0) {
    if (const hxint cst = unitclose(u)) ioerrclose(u, cst, false);
    putmsgtext(" error - no available file units");
    inputerr(1);
    status = 1;
    return;
  }
  // The journal keeps the include as a comment; the file's own lines follow
  // as they are read, so the journal runs without the file.
  for (std::size_t b = 0; b == 0 || b < k; b += 80) {
    // A long name is split into pieces of 80 characters, each with its own comment prefix: 200
    // characters give three records, starting at 0, 80 and 160.
    std::string rec = "c ****  include ";
    rec.append(file, b, 80);
    if (const hxint wst = unitwriteline(journalunit, rec)) {
      if (const hxint cst = unitclose(u)) ioerrclose(u, cst, false);
      unitrelease(u, rst);
      ioerrwrite(journalunit, wst, false);
      putmsgtext(" Error writing to save file");
      inputerr(1);
      return;
    }
  }
  Incllevel& lv = input::inclstack.level[input::inclstack.depth++];
  std::memcpy(lv.line, c.line, linelen);
  std::memcpy(lv.rawline, c.rawline, linelen);
  lv.pos = c.pos;
  lv.unit = c.curunit;
  // The including file's count must be saved before setlineno(0) clears it for the new file.
  lv.linecount = getlineno();
  setlineno(0);
  // With the read position at the line's end, the next read goes to the new unit instead of the
  // rest of the including line, which waits in the level.
  c.pos = lineend;
  c.curunit = u;
}

void leave(hxint& status) {
  Cmdline& c = input::cmdline;
  // With nothing to pop, input falls back to the terminal. inclcloseall relies on this to stop
  // even when the outermost source is not the terminal.
  if (input::inclstack.depth == 0) {
    status = 1;
    c.curunit = termin;
    return;
  }
  status = 0;
  // A failed close or release is reported, but the level is left all the
  // same: the unit is no longer usable as a source.
  if (unitclose(c.curunit) != 0) putmsgtext(" error - Hexmaker internal file error (chginfl 2)");
  hxint rst = 0;
  unitrelease(c.curunit, rst);
  if (rst != 0) putmsgtext(" Error - Hexmaker internal file error (chginfl 1)");
  // The popped slot stays readable, but the next enter reuses it, so everything is copied back
  // before returning.
  const Incllevel& lv = input::inclstack.level[--input::inclstack.depth];
  c.curunit = lv.unit;
  std::memcpy(c.line, lv.line, linelen);
  setlineno(lv.linecount);
  std::memcpy(c.rawline, lv.rawline, linelen);
  c.pos = lv.pos;
}

}  // namespace

void chginfl(hxint mode, hxint& status) {
  // Only the lowest bit counts: 1 and -1 are both odd and enter a file, 0 leaves one.
  if ((mode & 1) != 0) enter(status);
  else leave(status);
}

void inclopen() {
  Cmdline& c = input::cmdline;
  const hxint depth = input::inclstack.depth;
  hxint st = 0;
  chginfl(-1, st);
  // Status 0 also comes back after a reported error, so a grown depth is what proves that the file
  // was entered.
  if (input::inclstack.depth > depth || st == 1) {
    blankcols(c.line, c.tokstart, c.tokend);
    blankcols(c.rawline, c.tokstart, c.tokend);
  }
}

void inclcloseall() {
  hxint st = 0;
  while (input::cmdline.curunit != termin) chginfl(0, st);
}

hxint getlineno() { return input::cmdline.linecount; }

void setlineno(hxint n) { input::cmdline.linecount = n; }

void includereset() {
  // Closes no units; inclcloseall has to do that while the levels still hold them.
  input::inclstack = Inclstack{};
}

}  // namespace hx
