// The save-surfaces list tool's store and text: see srflist.h.
#include "gui/listtools/srflist.h"

#include <algorithm>

#include "geometry/surfaces/surftable.h"
#include "gui/listtools/introws.h"
#include "gui/listtools/srfmarks.h"
#include "gui/tools/selbitmap.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

// Keeps the list of surface numbers and turns it into the command text of a composite surface.
// Single picks and whole selections both end in srflistinsert, which passes over a number already
// listed and adds a new one through srflistcell, so that the marks on the picture follow the
// change. A save reads the rows back as numbers, checks the target against them and appends the
// text.
struct Surflist {
  Introws rows;
  std::vector<hxint> staged;  // the surfaces of the pick being inserted
  hxint inserted = 0;
};
Surflist sl;

// The range test comes first so that the surface table is not read for a number outside 1 to
// nsurf.
bool defined(hxint s) {
  return s >= 1 && s <= nsurf && srfentryword(s, srfword::type) > 0 && srfentryword(s, srfword::display) == 1 &&
         srfentryword(s, srfword::offset) >= 0;
}

}  // namespace

bool srflistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen) {
  if (op == 20) {
    if (len < 1) return false;
    if (sl.rows.has(n)) {
      // With 7 listed and a pick of 4, 7, 9: 4 is staged at len 1, 7 arrives with len 2 and hands
      // back 1, and 9 then takes position 2.
      sl.staged.resize(static_cast<std::size_t>(len - 1));
      len -= 1;
      return true;
    }
    sl.staged.resize(static_cast<std::size_t>(len));
    sl.staged[static_cast<std::size_t>(len - 1)] = n;
    return true;
  }
  if (op == 21) {
    sl.inserted = len;
    return true;
  }
  if (op == -1) ++sl.inserted;
  const bool ok = sl.rows.cell(n, text, len, op, textlen);
  // A change of the rows or of the current row moves the marks.
  if (ok && (op == 4 || op == 5 || op == 7 || op == 8 || op == 9 || op == -1)) srflistshow(1);
  return ok;
}

hxint srflistinsert(hxint s) {
  for (hxint r = 1; r <= sl.rows.count(); ++r) {
    hxint n = r, v = 0;
    if (sl.rows.cell(n, nullptr, v, -11, 0) && v == s) return r;
  }
  hxint len = 0;
  if (sl.rows.isset(sl.rows.current())) {
    // Ops 7 and 9 go to the rows directly, past srflistcell, so the marks are not redrawn for the
    // half-made row; the op -1 below redraws them once.
    hxint at = sl.rows.current() + 1, one = 1;
    if (!sl.rows.cell(at, nullptr, one, 7, 0)) return 0;
    (void)sl.rows.cell(at, nullptr, len, 9, 0);
  }
  hxint v = s;
  (void)srflistcell(v, nullptr, len, -1, 0);
  return 0;
}

void srflistaddsurf(hxint s) {
  if (s < 1 || s > nsurf) return;
  if (srfentryword(s, srfword::type) == stype::composite) {
    // Members are inserted as they are, not expanded in turn, and s itself is left out should it
    // be its own member.
    const Srfentry e = srfentryof(s);
    for (hxint m = 1; m <= srfmembercount(e); ++m)
      if (const hxint t = srfmember(e, m); t != s && defined(t)) (void)srflistinsert(t);
    return;
  }
  if (defined(s)) (void)srflistinsert(s);
}

void srflistfromsel(hxint mode) {
  // A copy of the selection: the members added for its composites go with it.
  Selbitmap b = selection();
  if (mode == 1) {
    if (!selhas(selobj::surface)) return;
    for (hxint s = selnext(b, 0); s != 0; s = selnext(b, 1)) {
      if (srfentryword(s, srfword::type) != stype::composite) continue;
      const Srfentry e = srfentryof(s);
      for (hxint m = 1; m <= srfmembercount(e); ++m) (void)selput(b, srfmember(e, m), 1);
    }
  } else if (mode == 2) {
    selwipe(b);
    (void)selput(b, 0, 1);
    for (hxint s = 1; s <= nsurf; ++s) {
      const hxint t = srfentryword(s, srfword::type);
      if (t > 0 && t != stype::composite && srfentryword(s, srfword::display) == 1) (void)selput(b, s, 1);
    }
  } else {
    return;
  }
  hxint k = 0;
  for (hxint s = selnext(b, 0); s != 0; s = selnext(b, 1)) {
    hxint n = s, len = ++k;
    (void)srflistcell(n, nullptr, len, 20, 0);
    k = len;
  }
  // The count starts at 0 here and rises with each op -1, so it ends as the number of rows added,
  // not of surfaces picked.
  hxint z = 0, none = 0;
  (void)srflistcell(z, nullptr, none, 21, 0);
  for (hxint s = selnext(b, 0); s != 0; s = selnext(b, 1)) srflistaddsurf(s);
}

std::vector<hxint> srflistsurfaces() { return sl.rows.numbers(); }

std::string srflisttext(hxint n) {
  // For n = 12 with 3 and 5 listed: "sd 12 sds 3 5 ;;".
  std::string s = "sd " + std::to_string(n) + " sds ";
  for (hxint v : srflistsurfaces()) s += std::to_string(v) + " ";
  return s + ";;";
}

bool srflistcmd(hxint n) {
  const std::vector<hxint> listed = srflistsurfaces();
  if (n < 1 || listed.empty() || std::find(listed.begin(), listed.end(), n) != listed.end()) {
    xbell();
    return false;
  }
  return cmdappend(srflisttext(n), !builtwaiting(), true, false);
}

void srflistreset() { sl = Surflist{}; }

}  // namespace hx
