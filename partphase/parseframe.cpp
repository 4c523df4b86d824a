// The frame of the part-command parsers: see parseframe.h.
#include "partphase/parseframe.h"

#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/progression.h"
#include "part/regions.h"
#include "input/tokens.h"
#include "part/precstore.h"

namespace hx {

// The parsers' operands go into shared region or progression state, from which records are then
// appended to the command array. A failed region or progression read sets c.status to 1 and
// returns false, so the caller can stop before recording.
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
  if (count > threshold) {
    // Room for every record at once, so that the appends do not move the
    // work space again and again.
    const hxint len = walen(wa::command);
    // Each record is allowed n + 2 words: 50 records with n = 3 extend the length by 250.
    wasetlen(wa::command, len + count * (n + 2));
    wacommit();
    // The old length is put back so that the appends start at the former end; the commit must come
    // before this.
    wasetlen(wa::command, len);
  }
  return true;
}

void pcrecordprog(Plist list, hxint n) {
  hxint before = 0;
  progstore(list, n, before);
}

// Returns 0 for a failed read as well as an unknown word, but prints msg only for the latter.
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
  // The flags are inverted: 0 marks a named coordinate, so "xy" or "12" gives 0, 0, 1. An illegal
  // word leaves all three at 1, a failed read leaves them untouched.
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

// d must be 1 to 3, so a 0 from pcdirection has to be caught beforehand.
void pclines(Plist list, hxint n, hxint d) {
  precregion(Regform::box);
  hxint r[6];
  pbregion(r);
  const int dd = static_cast<int>(d - 1);
  hxint lo[3] = {r[0], r[1], r[2]}, hi[3] = {r[3], r[4], r[5]};
  // Collapses direction d to one pass, giving one record per line: region 1-3, 2-4, 5-6 with d = 1
  // makes 1 x 3 x 2 = 6 records, each spanning i from 1 to 3.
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
