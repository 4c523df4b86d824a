// The frame of the part-command parsers: see parseframe.h.
#include "partphase/commands/parseframe.h"

#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/progression.h"
#include "part/regions.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/precstore.h"
#include "partphase/commands/feathooks.h"

namespace hx {

// The region stays in idxtab.regin as well as in precbuf, and the callers rely on that: pcselect
// and pcstore take it from there again after this returns.
bool pcregion(Pcall& c) {
  hxint st = 0;
  readregion(0, st);
  if (st != 0) {
    c.status = 1;
    return false;
  }
  pbsetregion(idxtab.regin);
  return true;
}

// Words 1-6 of precbuf must hold the region by now, since no region is passed in. The region
// record goes in before the list's own record.
void pcrecord(Plist list, hxint n) {
  precregion(Regform::box);
  precadd(list, n);
}

bool pcprogression(Pcall& c, hxint n, hxint threshold) {
  hxint st = 0;
  readprog(st);
  if (st != 0) {
    c.status = 1;
    return false;
  }
  hxint count = 0;
  progcount(count);
  // The length is raised, committed and then put back, so the room exists while the next append
  // still starts at the old end. Each region needs n + 2 words: 40 regions of 27-word records with
  // a threshold of 35 reserve 40 * 29 = 1160 words. At or below the threshold nothing is reserved.
  if (count > threshold) {
    // Room for every record at once, so that the appends do not move the
    // work space again and again.
    const hxint len = walen(wa::command);
    wasetlen(wa::command, len + count * (n + 2));
    wacommit();
    wasetlen(wa::command, len);
  }
  return true;
}

hxint pcrecordprog(Plist list, hxint n) {
  hxint before = 0;
  progstore(list, n, before);
  return before;
}

hxint pcdirection(const char* prompt, const char* msg) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return 0;
  if (wordis(w, "1") || wordis(w, "i")) return 1;
  if (wordis(w, "2") || wordis(w, "j")) return 2;
  if (wordis(w, "3") || wordis(w, "k")) return 3;
  inputerrtext(msg);
  return 0;
}

bool xyzword(hxint& xflag, hxint& yflag, hxint& zflag, hxint& status) {
  char w[8];
  if (readword(" x, y, z, xy, yz, xz, or xyz:", w) != Status::ok) {
    status = 1;
    return false;
  }
  // The sense is inverted: a flag starts at 1 and drops to 0 when its coordinate is named. "xz" or
  // "13" therefore gives 0, 1, 0. On success status is left as the caller set it.
  xflag = yflag = zflag = 1;
  static constexpr struct {
    const char* a;
    const char* b;
    int x, y, z;
  } names[] = {{"x", "1", 1, 0, 0},   {"y", "2", 0, 1, 0},   {"z", "3", 0, 0, 1},
               {"xy", "12", 1, 1, 0}, {"yz", "23", 0, 1, 1}, {"xz", "13", 1, 0, 1},
               {"xyz", "123", 1, 1, 1}};
  for (const auto& n : names) {
    if (!wordis(w, n.a) && !wordis(w, n.b)) continue;
    if (n.x != 0) xflag = 0;
    if (n.y != 0) yflag = 0;
    if (n.z != 0) zflag = 0;
    return true;
  }
  inputerrtext(" error - coordinate(s) " + std::string(w, 8) + " are illegal");
  status = 1;
  return false;
}

void pcclear() { pbclear(Regionw::data, precbufwords); }

bool pcselect(Pcall& c, hxint n, hxint threshold, Pcsel& s) {
  s = Pcsel{};
  if (c.form == 0) {
    if (!pcregion(c)) return false;
    regiontype(idxtab.regin, s.point, s.edge, s.face, s.volume);
    return true;
  }
  if (!pcprogression(c, n, threshold)) return false;
  progkind(s.point, s.edge, s.face, s.volume);
  return true;
}

// Form 0 takes the region from idxtab.regin once more, so whatever words 1-6 hold by then does not
// matter, but the buffer must still hold this command's region. The call is const, so status stays
// with the caller, even when a progression records nothing.
void pcstore(const Pcall& c, Plist list, hxint n) {
  if (c.form == 0) {
    pbsetregion(idxtab.regin);
    pcrecord(list, n);
  } else if (pcrecordprog(list, n) == 0) {
    putmsgtext(" warning - " + std::string(trimmed(c.word, 8)) + " records nothing: its progression holds no region");
  }
}

bool pcreal(std::string_view prompt, Rword w) {
  double v = 0.0;
  if (!readrealval(prompt, v)) return false;
  pbset(w, v);
  return true;
}

bool pcint(std::string_view prompt, Iword w) {
  hxint v = 0;
  if (!readintval(prompt, v)) return false;
  pbset(w, v);
  return true;
}

bool pcint8(std::string_view prompt, Iword w) {
  hxint v = 0;
  if (!readintval(prompt, v) || !fitseight(v)) return false;
  pbset(w, v);
  return true;
}

double orptmode() { return static_cast<double>(orient.code); }

void pcorpt(Rword mode, Rword point, bool always) {
  const double m = orptmode();
  pbset(mode, m);
  // The mode word is written before this return, so an "off" setting is still recorded; the point
  // words then keep what they held.
  if (!always && m == 0.0) return;
  for (hxint d = 0; d < 3; ++d) pbset(point + d, orient.pt[d]);
}

bool pclcnumber(hxint n, std::string_view negmsg) {
  if (n < 0) {
    inputerrtext(negmsg);
    return false;
  }
  if (!fitseight(n)) return false;
  pclcwarn(n);
  return true;
}

void pclcwarn(hxint n) {
  // The count is tested first, so lcdefined is asked only about numbers within it. Zero is not
  // looked up at all.
  if (n > feathooks.lccount() || (n != 0 && !feathooks.lcdefined(n)))
    putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined (see LCD, FLCD)");
}

// Direction d must be 1 to 3, as it becomes an array index. The loop along d is cut to one pass
// and each record gets the full range there. For i 1-3, j 2-4, k 5 and d = 1, three records
// follow, each with i 1-3 and j = 2, 3 or 4.
void pclines(Plist list, hxint n, hxint d) {
  precregion(Regform::box);
  hxint r[6];
  // A copy is needed because the loop overwrites words 1-6 for each line; afterwards they hold the
  // last line, not the whole region.
  pbregion(r);
  const int dd = static_cast<int>(d - 1);
  hxint lo[3] = {r[0], r[1], r[2]}, hi[3] = {r[3], r[4], r[5]};
  hi[dd] = lo[dd];
  for (hxint i = lo[0]; i <= hi[0]; ++i)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint k = lo[2]; k <= hi[2]; ++k) {
        const hxint at[3] = {i, j, k};
        for (int e = 0; e < 3; ++e) {
          if (e == dd) {
            pbset(Regionw::lo + e, r[e]);
            pbset(Regionw::hi + e, r[e + 3]);
          } else {
            pbset(Regionw::lo + e, at[e]);
            pbset(Regionw::hi + e, at[e]);
          }
        }
        precadd(list, n);
      }
}

}  // namespace hx
