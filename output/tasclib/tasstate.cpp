// The registry, the error reporter and the state checks of TASCLIB: see
// tasstate.h.
#include "output/tasclib/tasstate.h"

#include <algorithm>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/tasclib/tastext.h"

namespace hx {

namespace {

// The routine names by row (1..12) and column (1 general, 2 read, 3 write).
constexpr const char* routines[12][3] = {
    {"TGPERR", "TRNGBL", "TWGDIM"}, {"TGUNIT", "TRGDIM", "TWSCAL"}, {"TGFILE", "TRREAD", "TWNGBL"},
    {"TGINIT", "TRSCAL", ""},       {"TGCLOS", "TRBLOF", "TWBLOF"}, {"", "TRSLST", "TWSSCL"},
    {"", "TRNXTS", ""},             {"", "TRGNUM", "TWINT1"},       {"", "", "TWINTF"},
    {"", "TRREGN", "TWREGN"},       {"", "TRREGS", ""},             {"", "TRNXTR", ""}};

// Both storing and searching go through this key, so names that agree in their first 40 characters
// are the same entry, and trailing blanks do not count.
std::string regkey(std::string_view name) { return trimtext(name.substr(0, std::min<std::size_t>(name.size(), 40))); }

}  // namespace

hxint GRDREG(Tasdb& db, std::string_view name, hxint mode, std::array<hxint, 15>& words) {
  const std::string k = regkey(name);
  if (mode == 1) {
    for (const Tassub& e : db.reg)
      if (e.name == k) {
        words = e.w;
        return 0;
      }
    // The caller's words are left as they were when the name is absent.
    return -1;
  }
  if (mode == 2) {
    for (Tassub& e : db.reg)
      if (e.name == k) {
        e.w = words;
        return 0;
      }
    // Entry 0 does not count towards the limit, so the registry holds tasregmax subgrids besides
    // the global grid. Replacing an entry works even when it is full.
    if (static_cast<hxint>(db.reg.size()) - 1 >= tasregmax) return -1;
    db.reg.push_back(Tassub{k, words});
    return 0;
  }
  if (mode == 3) {
    // The global grid in entry 0 survives the clearing; only the subgrids go.
    db.reg.resize(1);
    return 0;
  }
  putmsgtext("INTERNAL ERROR IN TASCLIB GRDREG");
  return 0;
}

hxint tasregname(const Tasdb& db, hxint n, std::string& name) {
  if (n < 0 || n > tasregcount(db)) return -1;
  name = db.reg[static_cast<std::size_t>(n)].name;
  return 0;
}

hxint tasregcount(const Tasdb& db) { return static_cast<hxint>(db.reg.size()) - 1; }
hxint tasnreg(const Tasdb& db) { return std::max<hxint>(1, tasregcount(db)); }

void taspending(Tasdb& db, std::initializer_list<std::string> lines) { db.pending.assign(lines); }

// Prints the pending lines but does not clear them, so a failing routine must set its own lines
// before it comes here.
void TGPERR(const Tasdb& db, hxint code) {
  if (code <= 0) return;
  putmsgtext(taswarning(code) ? " warning - originating in TASCLIB" : " error - originating in TASCLIB");
  // The code splits into column, row and number: 30605 is column 3, row 6, number 5, hence error 5
  // in TWSSCL.
  const hxint column = code / 10000, row = (code / 100) % 100, n = code % 100;
  std::string routine = "???";
  if (column < 1 || column > 3 || row < 1 || row > 12) {
    putmsgtext(" Error in TASCLIB TGPERR: invalid error code" + msgi(code, 10));
  } else {
    routine = routines[row - 1][column - 1];
  }
  if (n == 0) putmsgtext(" TASCflow Database Interface Internal Error in routine " + routine + ".");
  else putmsgtext(" TASCflow Database Interface Error " + msgi(n, 2) + " in routine " + routine + ".");
  for (const std::string& line : db.pending) putmsgtext(" " + trimtext(line));
}

// On false the pending lines are already set, so the caller adds only its code. Any word other
// than INIT and DIMS tests the read state.
bool tasstate(Tasdb& db, std::string_view word) {
  if (word == "INIT") {
    if (db.initialised) return true;
    taspending(db, {"General initialization routine TGINIT was not called.",
                    "TGINIT must be called before any other routine."});
    return false;
  }
  if (word == "DIMS") {
    if (db.dimsdone) return true;
    taspending(db, {"Grid dimensions have not yet been fully initialized."});
    return false;
  }
  if (db.readdone) return true;
  taspending(db, {"TRREAD not called, or read was not successful.", "Unable to access database information."});
  return false;
}

// The dimensions are set only on success; on an error ni, nj and nk keep the caller's values.
hxint TRGDIM(Tasdb& db, hxint& ni, hxint& nj, hxint& nk, std::string& name, hxint b) {
  hxint code = 0;
  if (!tasstate(db, "INIT")) {
    code = 20203;
  } else if (!tasstate(db, "DIMS")) {
    code = 20201;
  } else {
    if (b == 0) {
      name.clear();
    } else if (tasregname(db, b, name) != 0) {
      // A grid of one block has no entry 1, so block 1 falls back on the global grid, in line with
      // tasnreg giving 1.
      if (b == 1) {
        name.clear();
      } else {
        code = 20202;
        taspending(db, {"Unable to find subgrid " + tasitoa(b)});
      }
    }
    if (code == 0) {
      std::array<hxint, 15> w{};
      if (GRDREG(db, name, 1, w) != 0) {
        if (b == 1) name = "MAIN";
        code = 20200;
        taspending(db, {"Sanity error.  Please contact an ZOR representative."});
      } else {
        ni = w[0];
        nj = w[5];
        nk = w[10];
      }
    }
  }
  TGPERR(db, code);
  return code;
}

}  // namespace hx
