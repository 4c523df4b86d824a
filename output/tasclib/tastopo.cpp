// The interface topology records of TASCLIB: see tastopo.h.
#include "output/tasclib/tastopo.h"

#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/tasclib/tasparams.h"
#include "output/tasclib/tasrecords.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"
#include "output/tasclib/taswork.h"

namespace hx {

namespace {

// A part of a section: the words of an array that exists, else the size a
// "_TOPOL_" parameter gives (its words zeros); absent when neither.
struct Part {
  bool present = false;
  hxint pos = 0;      // 0 for no array
  hxint count = 0;    // columns (pointer parts) or words (data parts) or triples
  hxint words = 0;    // the words it writes
};

// Sizes one part of a section. With columns set the count is the array's second dimension and the
// words are perunit times that, so a 2 by 5 MINTRF gives count 5 and 10 words; otherwise both are
// the full array size.
Part part(Tasdb& db, const char* name, hxint perunit, bool columns) {
  Part p;
  Tasarray a;
  if (tasfind(db, name, true, a)) {
    p.present = true;
    p.pos = a.pos;
    p.count = columns ? a.d[1] : a.d[0] * a.d[1] * a.d[2] * a.d[3] * a.d[4];
    p.words = columns ? perunit * p.count : p.count;
    return p;
  }
  hxint n = 0;
  // Without an array, the parameter alone makes the part present; pos stays 0, which words8 takes
  // as a sign to write zeros.
  if (pargetint(db, std::string("_TOPOL_") + name, n) == 0) {
    p.present = true;
    p.count = n;
    p.words = columns ? perunit * n : n;
  }
  return p;
}

// Rounds up, so 17 words take 3 lines and 0 words none. It must agree with the line breaks of
// words8, since the record's length is announced before its lines are written.
hxint lines8(hxint words) { return (words + 7) / 8; }

void words8(Tasdb& db, Outfile& f, const Part& p) {
  Textbuf t;
  for (hxint k = 0; k < p.words; ++k) {
    char* q = t.room(16);
    q = deckputiw(q, p.pos > 0 ? db.i(p.pos + k) : 0, 8, "a field", "the topology records");
    *q++ = ',';
    // The line ends after each eighth word and after the last one: 10 words give lines of 8 and 2.
    if (k % 8 == 7 || k == p.words - 1) *q++ = '\n';
    t.done(q);
  }
  f.text(t.text());
}

}  // namespace

// Sizes all the sections first, because the number of lines stands ahead of them, then writes
// those present in fixed order.
hxint tastopowrite(Tasdb& db, Outfile& f, const char* kind) {
  (void)kind;
  struct Section {
    const char* name;
    Part ptr, data;
    bool present;
  };
  Section s[4] = {{"INT", part(db, "MINTRF", 2, true), part(db, "INTREF", 1, false), false},
                  {"FAC", part(db, "MIFACE", 2, true), part(db, "IFACE", 1, false), false},
                  {"ICT", part(db, "MICTFE", 4, true), part(db, "ICTFFE", 1, false), false},
                  {"TFE", Part{}, Part{}, false}};
  // The padding boxes: triples of the list, or the parameter's count.
  {
    Part t = part(db, "IJSTFE", 3, true);
    s[3].data = t;
    s[3].present = t.present;
  }
  hxint total = 0;
  for (int k = 0; k < 3; ++k) {
    // A pointer part without its data, or the reverse, leaves the whole section out.
    s[k].present = s[k].ptr.present && s[k].data.present;
    // The 2 stands for the section's name line and its line of counts.
    if (s[k].present) total += 2 + lines8(s[k].ptr.words) + lines8(s[k].data.words);
  }
  if (s[3].present) total += 2 + lines8(s[3].data.words);
  if (total == 0) return 0;
  tasintline(f, {108, 0, 1});
  // The extra line is the closing $$$END. With only 5 padding triples, 15 words take 2 lines,
  // total is 4 and the number written is 5.
  tasintline(f, {total + 1});
  for (int k = 0; k < 4; ++k) {
    if (!s[k].present) continue;
    f.line(std::string("$$$") + s[k].name);
    if (k == 3) {
      tasintline(f, {s[k].data.count});
      words8(db, f, s[k].data);
      continue;
    }
    tasintline(f, {s[k].ptr.count, s[k].data.words});
    words8(db, f, s[k].ptr);
    words8(db, f, s[k].data);
  }
  f.line("$$$END");
  return 0;
}

std::string tasnospace(const char* part, bool grow) {
  return std::string("Not enough INTEGER workspace for interface ") + part + (grow ? " - cannot grow." : " - cannot allocate.");
}

// Makes sure the named integer array has at least cols columns, or cols words when rows is 1, and
// never shrinks it. A one-row array is stored as cols by 1, hence the swapped dimensions. The flag
// grew tells the caller whether a failure came from growing or from a first allocation.
hxint tasensure(Tasdb& db, const char* name, hxint rows, hxint cols, hxint& pos, bool& grew) {
  Tasarray a;
  grew = false;
  if (!tasfind(db, name, true, a)) return tasalloc(db, pos, rows == 1 ? cols : rows, rows == 1 ? 1 : cols, 1, 1, 1, name, -2);
  pos = a.pos;
  const hxint have = rows == 1 ? a.d[0] * a.d[1] : a.d[1];
  if (have >= cols) return 0;
  grew = true;
  return tasgrow(db, pos, rows == 1 ? cols : rows, rows == 1 ? 1 : cols, 1, 1, 1, name, -2);
}

hxint TWINTF(Tasdb& db) {
  hxint code = 0;
  auto finish = [&] {
    TGPERR(db, code);
    return code;
  };
  if (!tasstate(db, "INIT")) {
    code = 30901;
    return finish();
  }
  if (!db.grdvars) {
    code = 30902;
    taspending(db, {"Node coordinates not yet written to GRD file."});
  }
  Tasarray mintrf, intref, miface, iface, mictfe;
  // Without interfaces there is nothing to write, and the call ends with the code set so far.
  if (db.nint == 0 || !tasfind(db, "MINTRF", true, mintrf) || !tasfind(db, "INTREF", true, intref)) return finish();
  // Each pointer array trimmed to its interfaces, its data to the words
  // they use (in place).
  auto trim = [&](Tasarray& ptr, const char* pname, const char* dname, hxint rows, bool withdata) {
    // There must be one column more than there are interfaces, as the extra one marks the end of
    // the data.
    if (db.nint >= ptr.d[1]) {
      code = 30900;
      taspending(db, {std::string("INTERNAL ERROR: ") + pname + " array too short.", "NINTRD = " + tasitoa(ptr.d[1])});
      return false;
    }
    // The first word of that extra column is the next free position, counted from 1: a value of 27
    // means 26 words in use. It must be read before the array is cut to nint columns, which drops
    // it.
    const hxint next = db.i(ptr.pos + rows * db.nint);
    hxint p = 0;
    (void)tasalloc(db, p, rows, db.nint, 1, 1, 1, pname, -2);
    if (withdata && next - 1 >= 1) (void)tasalloc(db, p, next - 1, 1, 1, 1, 1, dname, -2);
    return true;
  };
  if (!trim(mintrf, "MINTRF", "INTREF", 2, true)) return finish();
  if (!tasfind(db, "MIFACE", true, miface) || !tasfind(db, "IFACE", true, iface)) return finish();
  if (!trim(miface, "MIFACE", "IFACE", 2, true)) return finish();
  if (!tasfind(db, "MICTFE", true, mictfe)) return finish();
  if (!trim(mictfe, "MICTFE", "ICTFFE", 4, false)) return finish();
  // The padding boxes are hidden under another name so that tastopowrite does not put them into
  // this record too; they get their name back at the end.
  const bool padding = tasrename(db, "IJSTFE", "IJSTFE_SAVE") == 0;
  if (!db.grd.open || tastopowrite(db, db.grd.out, "GRD") != 0) {
    code = 30903;
    taspending(db, {"Error writing interface descriptions to GRD file."});
  }
  // The arrays are released whether or not the writing succeeded.
  for (const char* n : {"MINTRF", "INTREF", "MIFACE", "IFACE", "MICTFE"}) (void)tasfree(db, n, 0);
  if (tasfree(db, "ICTFFE", 0) != 0) (void)pardelete(db, "_TOPOL_ICTFFE");
  if (padding) (void)tasrename(db, "IJSTFE_SAVE", "IJSTFE");
  return finish();
}

// Reserves the interface arrays ahead of their filling, from the numbers of interfaces, nodes and
// faces. For 4 interfaces, 100 nodes and 81 faces MINTRF gets 2 by 5, INTREF 1300 words and IFACE
// 972.
hxint tasintsize(Tasdb& db, hxint nint, hxint nnod, hxint nfac) {
  hxint code = 0;
  if (!tasstate(db, "INIT")) {
    code = 30701;
    TGPERR(db, code);
    return code;
  }
  struct Need {
    const char* name;
    hxint rows, cols;
    const char* part;
    bool last;
  };
  // The pointer arrays get nint + 1 columns because TWINTF reads the end of the data from the last
  // one.
  const Need needs[5] = {{"MINTRF", 2, nint + 1, "node pointers", false},
                         {"INTREF", 1, 13 * nnod, "nodes", false},
                         {"MIFACE", 2, nint + 1, "face pointers", false},
                         {"IFACE", 1, 12 * nfac, "faces", false},
                         {"MICTFE", 4, nint + 1, "block-off pointers", true}};
  const hxint counts[5] = {nint, nnod, nint, nfac, nint};
  for (int k = 0; k < 5; ++k) {
    // A count of zero or less leaves its array untouched, or absent if it did not exist.
    if (counts[k] <= 0) continue;
    hxint pos = 0;
    bool grew = false;
    if (tasensure(db, needs[k].name, needs[k].rows, needs[k].cols, pos, grew) != 0) {
      code = 30702;
      taspending(db, {tasnospace(needs[k].part, grew)});
      if (!needs[k].last) break;
    }
  }
  TGPERR(db, code);
  return code;
}

}  // namespace hx
