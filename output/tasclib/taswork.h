// The named-array workspace of TASCLIB: a directory of 4000 entries over
// the library's REAL and INTEGER work arrays (and a temporary area of no
// words), each entry a block of one kind, free or an array with its name,
// five dimensions and tag; first-fit allocation with splitting, releases
// merged with their free neighbours, and the sorted name index that the
// directory and the database variable table share.
//
// Positions are words from 1 of the work array of the block's kind. A grow
// or a shrink never destroys data: a new block is had before an old one is
// given back, and a free directory entry is found before anything changes.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// The kind of an array from its tag: -101 temporary, other negative values
// INTEGER, zero and positive REAL.
inline bool tastagint(hxint tag) { return tag < 0 && tag != -101; }

// Codes: 1 no free REAL block, 2 no free INTEGER block, 4 no free temporary
// block, 3 no unused directory entry (or the name cannot be indexed), 7 a
// size that is not positive.
void taswsinit(Tasdb& db);
[[nodiscard]] hxint tasalloc(Tasdb& db, hxint& pos, hxint d1, hxint d2, hxint d3, hxint d4, hxint d5,
                             std::string_view name, hxint tag);
// Releases an array by name, or by position when the name is blank (a
// negative position an INTEGER array); -1 when nothing matches.
hxint tasfree(Tasdb& db, std::string_view name, hxint pos);
hxint tasfreetmp(Tasdb& db, std::string_view name, hxint pos);
// What the directory knows of an array found by name (mode 1), number (2),
// tag (3) or position (4, negative for INTEGER): 0, or -1.
struct Tasarray {
  std::string name;
  hxint number = 0, tag = 0, pos = 0;
  hxint d[5] = {0, 0, 0, 0, 0};
};
[[nodiscard]] hxint tasinquire(const Tasdb& db, hxint mode, Tasarray& a);
// The array found by name (or by position for a blank name) given new
// dimensions, each at least its old one, keeping its contents (a larger
// one moves); 4 when it is not found, or tasalloc's code.
[[nodiscard]] hxint tasgrow(Tasdb& db, hxint& pos, hxint d1, hxint d2, hxint d3, hxint d4, hxint d5,
                            std::string_view name, hxint tag);
[[nodiscard]] hxint tasrename(Tasdb& db, std::string_view oldname, std::string_view newname);
struct Taswsstat {
  hxint li = 0, lr = 0, lt = 0;
  hxint freei = 0, freer = 0, freet = 0;
  hxint largesti = 0, largestr = 0, largestt = 0;
};
Taswsstat taswsstat(const Tasdb& db);

// The arrays by name for the routines: true and the entry when it is an
// array of the kind (INTEGER when integer).
bool tasfind(const Tasdb& db, std::string_view name, bool integer, Tasarray& a);

}  // namespace hx
