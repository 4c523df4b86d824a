// The stow files of the dialogue window: see stowfiles.h. Every number is
// written right-justified in its field's width; a number that does not fit
// would come back as asterisks, so such a dialogue is not stowed.
#include "gui/dialogues/stowfiles.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "core/textfmt.h"
#include "core/units.h"

namespace hx {

namespace {

// Puts dialogues aside in a phase's stow file and keeps that file's directory in memory. stowopen
// picks the file and loads its directory into run; dlgstow renders a dialogue with stowblock,
// writes the block after the last used record and then rewrites directory records 1 to 7;
// stowclean removes empty files. They share the one run object, so stowopen comes before dlgstow,
// whose file and writable flag it sets, and stowclean before stowreset, which forgets the files
// written. Numbers go through Rec, whose fit flag tells when one was too wide.
struct Stowrun {
  Stowstate st;
  std::set<std::filesystem::path> written;  // the stow files this run wrote
};
Stowrun run;

// Reader and writer share this mode, so a record number means the same place to both: direct
// access by fixed records of stowrecl characters.
Fopen stowopenmode(Fstatus status, Faction action) {
  Fopen how;
  how.status = status;
  how.access = Faccess::direct;
  how.form = Fform::formatted;
  how.action = action;
  how.recl = stowrecl;
  return how;
}

// A record being built field by field; fit stays true while every number
// fits its width.
struct Rec {
  std::string s;
  // A reference, so that all records of one block share a single flag and one number too wide
  // marks the whole block. The flag must outlive the Rec.
  bool& fit;
  Rec& i(hxint v, int w) {
    const std::string f = fmti(v, w);
    if (f.find('*') != std::string::npos) fit = false;
    s += f;
    return *this;
  }
  // Text longer than w is cut without clearing fit, unlike a number. Short text is blank-filled,
  // so the next field starts at its fixed column.
  Rec& a(const std::string& t, std::size_t w) {
    std::string f = t.substr(0, std::min(t.size(), w));
    f.resize(w, ' ');
    s += f;
    return *this;
  }
  std::string done() {
    s.resize(static_cast<std::size_t>(stowrecl), ' ');
    return s;
  }
};

// An In field of a record at column col (from 0): false when it does not
// hold a number right-justified.
bool readint(const std::string& r, std::size_t col, std::size_t w, hxint& v) {
  if (r.size() < col + w) return false;
  const std::string f = r.substr(col, w);
  const std::size_t a = f.find_first_not_of(' ');
  // A blank field is refused, not read as 0.
  if (a == std::string::npos) return false;
  std::size_t k = a;
  bool neg = false;
  if (f[k] == '-') neg = true, ++k;
  // A minus in the last column has no digit after it. Blanks may lead but not follow: "    -3"
  // gives -3, while "  12  " fails at the first blank after the 2.
  if (k == w) return false;
  hxint n = 0;
  for (; k < w; ++k) {
    if (f[k] < '0' || f[k] > '9') return false;
    n = n * 10 + (f[k] - '0');
  }
  v = neg ? -n : n;
  return true;
}

std::filesystem::path stowpath(const std::filesystem::path& prefix, const std::string& digit) {
  return std::filesystem::path(prefix.native() + digit);
}

// The directory of an existing stow file; false when it cannot be read or
// is no stow directory.
bool readdir(const std::filesystem::path& file, Stowdir& d) {
  // Opened as old and for reading, so that looking at a file of unknown origin neither creates nor
  // changes it.
  Unitscope u(stowunit, file.native(), stowopenmode(Fstatus::old, Faction::read));
  if (u.status() != 0) return false;
  std::array<std::string, 7> recs;
  for (hxint r = 1; r <= 7; ++r) {
    std::string rec(static_cast<std::size_t>(stowrecl), ' ');
    if (unitreadrec(stowunit, r, rec.data(), stowrecl) != 0) return false;
    recs[static_cast<std::size_t>(r - 1)] = rec;
  }
  return stowdirparse(recs, d);
}

}  // namespace

// Phases 3 and 5 share one file. The empty string tells stowopen to keep the file it has.
std::string stowdigit(hxint phase) {
  switch (phase) {
    case 2: return "1";
    case 3:
    case 5: return "2";
    case 4: return "3";
    case 6: return "4";
    default: return "";
  }
}

std::array<std::string, 7> stowdirrecords(const Stowdir& d) {
  bool fit = true;
  std::array<std::string, 7> r;
  Rec r1{{}, fit};
  // The 22 numbers are split 9, 9 and 4 over three records, since nine of six columns fill 54 of
  // the 58. stowdirparse expects the same split, so the two must change together.
  r1.i(d.count, 6).i(d.last, 6);
  for (int k = 0; k < 7; ++k) r1.i(d.start[static_cast<std::size_t>(k)], 6);
  r[0] = r1.done();
  Rec r2{{}, fit};
  for (int k = 7; k < 16; ++k) r2.i(d.start[static_cast<std::size_t>(k)], 6);
  r[1] = r2.done();
  Rec r3{{}, fit};
  for (int k = 16; k < 20; ++k) r3.i(d.start[static_cast<std::size_t>(k)], 6);
  r[2] = r3.done();
  for (int k = 0; k < 4; ++k) {
    Rec rl{{}, fit};
    for (int j = 0; j < 5; ++j) rl.a(d.label[static_cast<std::size_t>(5 * k + j)], stowlabel);
    r[static_cast<std::size_t>(3 + k)] = rl.done();
  }
  return r;
}

// The caller's d is assigned after the last check, so a refused file leaves it as it was.
bool stowdirparse(const std::array<std::string, 7>& recs, Stowdir& d) {
  Stowdir x;
  for (const std::string& r : recs)
    if (r.size() != static_cast<std::size_t>(stowrecl)) return false;
  const std::size_t counts[3] = {9, 9, 4};
  std::vector<hxint> v;
  for (int r = 0; r < 3; ++r)
    for (std::size_t k = 0; k < counts[r]; ++k) {
      hxint n = 0;
      if (!readint(recs[static_cast<std::size_t>(r)], 6 * k, 6, n)) return false;
      v.push_back(n);
    }
  x.count = v[0];
  x.last = v[1];
  if (x.count < 0 || x.count > stowplaces || x.last < 1) return false;
  // An empty directory is exactly count 0 with last 1; count 0 with last 40, or count 2 with last
  // 1, is refused.
  if ((x.count == 0) != (x.last == 1)) return false;
  // The starts in use must rise strictly from record 8 and not pass last: 8 and 108 with last 250
  // are taken, 8 and 8 are not. Places beyond count need only hold numbers.
  hxint prev = stowfirstblock - 1;
  for (hxint k = 0; k < stowplaces; ++k) {
    x.start[static_cast<std::size_t>(k)] = v[static_cast<std::size_t>(2 + k)];
    if (k < x.count) {
      const hxint s = x.start[static_cast<std::size_t>(k)];
      if (s <= prev || s > x.last) return false;
      prev = s;
    }
  }
  // Five labels stand in a record: k = 7 is read from recs[4] at column 20.
  for (int k = 0; k < stowplaces; ++k)
    x.label[static_cast<std::size_t>(k)] = recs[static_cast<std::size_t>(3 + k / 5)].substr(
        static_cast<std::size_t>(stowlabel * (k % 5)), static_cast<std::size_t>(stowlabel));
  d = x;
  return true;
}

const Stowstate& stowstate() { return run.st; }
void setstowprefix(const std::filesystem::path& prefix) { run.st.prefix = prefix; }

void stowopen(hxint phase) {
  Stowstate& st = run.st;
  st.dir = Stowdir{};
  st.writable = true;
  const std::string digit = stowdigit(phase);
  if (digit.empty()) return;  // the file stays that of the phase before
  st.file = stowpath(st.prefix, digit);
  std::error_code ec;
  // With no file yet, the empty directory and the writable flag stand, and the first stow creates
  // the file.
  if (!std::filesystem::exists(st.file, ec)) return;
  Stowdir d;
  if (readdir(st.file, d)) st.dir = d;
  else st.writable = false;  // never written: it is not ours
}

std::vector<std::string> stowblock(const Dialogue& g, const Fieldcheck& c, const Stowedit& e,
                                   const std::string& label) {
  bool fit = true;
  std::vector<std::string> out;
  auto rec = [&] { return Rec{{}, fit}; };
  out.push_back(rec().a("*****", 5).a(label, stowlabel).done());
  const hxint nf = static_cast<hxint>(g.fields.size()), ng = static_cast<hxint>(g.groups.size());
  const hxint nrecs = static_cast<hxint>(g.vrecs.size());
  out.push_back(rec().i(g.textend, 6).i(g.nextslot, 6).i(ng, 6).i(nf, 6).i(nrecs + 1, 6).i(g.top, 6)
                    .i(g.fld1, 6).i(g.fld2, 6).done());
  // Rounded up and at least 1: a textend of 120 gives (120 + 49) / 50 = 3 records, and an empty
  // text still gives one.
  const hxint tchunks = std::max<hxint>(1, (g.textend + 49) / 50);
  for (hxint k = 0; k < tchunks; ++k) out.push_back(rec().a(g.at(50 * k + 1, 50 * k + 50), 50).done());
  // The text's upper part, starting at chunk nextslot / 50: a nextslot of 124990 gives chunk 2499,
  // characters 124901 to 124950. Chunks 2501 to 2503 carry the 150 characters of the edit line,
  // and 2504 is a blank record.
  for (hxint ch = g.nextslot / 50; ch <= 2504; ++ch) {
    std::string t;
    // Chunk 0 also falls through to the edit line's branch; its negative offset, made unsigned,
    // exceeds the line's size, so the record is blank.
    if (ch >= 1 && ch <= 2500) t = g.at(50 * (ch - 1) + 1, 50 * ch);
    else if (ch <= 2503) t = e.line.size() > static_cast<std::size_t>(50 * (ch - 2501))
                                 ? e.line.substr(static_cast<std::size_t>(50 * (ch - 2501)), 50)
                                 : std::string();
    out.push_back(rec().a(t, 50).done());
  }
  for (const Dvrec& v : g.vrecs) out.push_back(rec().i(v.next, 4).i(v.used, 4).a(v.text, 50).done());
  // A list's number and kind packed beside the end of each of its items.
  auto fend = [](const Dfield& f) { return f.end + (f.list == 0 ? 0 : f.list * 125000 + f.kind * 100000000); };
  const Dfield zero;
  // Two fields to a record: 5 fields give k = 1, 3 and 5, the last paired with zero. Without
  // fields one record is still written, from zero alone.
  for (hxint k = 1; k <= std::max<hxint>(1, (nf + 1) / 2 * 2 - 1); k += 2) {
    const Dfield& a = k <= nf ? g.field(k) : zero;
    const Dfield& b = k + 1 <= nf ? g.field(k + 1) : zero;
    out.push_back(rec().i(a.start, 7).i(b.start, 7).i(fend(a), 9).i(fend(b), 9).i(a.value, 8).i(b.value, 8)
                      .i(a.len, 5).i(b.len, 5).done());
  }
  // Four groups to a record, at least one record: 5 groups give 2. Depth and first share a number,
  // which can be taken apart as long as first stays below dlgmaxfields.
  for (hxint k = 0; k < std::max<hxint>(1, (ng + 3) / 4); ++k) {
    Rec r = rec();
    for (hxint j = 0; j < 4; ++j) {
      const hxint gi = 4 * k + j;
      r.i(gi < ng ? dlgmaxfields * g.groups[static_cast<std::size_t>(gi)].depth +
                        g.groups[static_cast<std::size_t>(gi)].first
                  : 0,
          7);
    }
    for (hxint j = 0; j < 4; ++j) {
      const hxint gi = 4 * k + j;
      r.i(gi < ng ? g.groups[static_cast<std::size_t>(gi)].last : 0, 7);
    }
    out.push_back(r.done());
  }
  out.push_back(rec().i(g.cmdpos.empty() ? 0 : g.cmdpos[0], 3).done());
  out.push_back(rec().a(g.cmd, 50).done());
  out.push_back(rec().i(g.firstin, 5).i(g.firstgrp, 5).i(g.refocus, 5).i(g.editing, 5).i(g.nlist, 5)
                    .i(g.marklist, 5).i(g.markfld, 5).done());
  {
    Rec r = rec();
    for (const hxint w : e.words) r.i(w, 5);
    out.push_back(r.done());
  }
  const Exprcheck& x = c.expr;
  out.push_back(rec().i(x.afterop, 5).i(x.afteropen, 5).i(x.afterclose, 5).i(x.innum, 5).i(x.depth, 5)
                    .i(x.inparam, 5).i(x.inname, 5).i(x.aftercomma, 5).i(x.atstart, 5).i(x.fncode(), 5).done());
  out.push_back(rec().i(x.fndepth(), 5).i(static_cast<hxint>(x.fns.size()), 5).i(x.closed, 5).done());
  // Two records of ten places, first the codes of the functions in fns, then their depths at the
  // same places; unused places are 0.
  for (int part = 0; part < 2; ++part) {
    Rec r = rec();
    for (std::size_t k = 0; k < 10; ++k)
      r.i(k < x.fns.size() ? (part == 0 ? x.fns[k].code : x.fns[k].depth) : 0, 4);
    out.push_back(r.done());
  }
  out.push_back(rec().a(c.fn.letters, 5).i(static_cast<hxint>(c.fn.letters.size()), 3).i(0, 3).i(c.fn.whole, 3)
                    .done());
  const Numcheck& n = c.num;
  out.push_back(rec().a(n.text, 12).a(" ", 1).i(n.point, 3).i(n.exponent, 3).i(n.p, 3).i(n.mantissa, 3)
                    .i(n.edigits, 3).i(n.epos, 3).done());
  // One number too wide empties the whole block, which dlgstow reports as unfit.
  if (!fit) out.clear();
  return out;
}

void dlgstow(const Dialogue& g, const Fieldcheck& c, const Stowedit& e, std::string& label, hxint& status) {
  Stowstate& st = run.st;
  if (!st.writable || st.file.empty()) {
    status = stowed::foreign;
    return;
  }
  // The changes are made on a copy; st.dir takes them once everything is on file, so a failed stow
  // leaves the directory in memory unchanged.
  Stowdir d = st.dir;
  if (d.count >= stowplaces) {
    label = "NO SPACE  ";
    status = stowed::full;
    return;
  }
  // stowblock adds list * 125000 below the kind's step of 100000000 in a field's end: list 799
  // gives 99875000, while 800 would reach the kind's digit.
  if (g.nlist >= stowmaxlists || static_cast<hxint>(g.fields.size()) > dlgmaxfields) {
    status = stowed::unfit;
    return;
  }
  // Built before the file is opened, so an unfit dialogue leaves the file untouched.
  const std::vector<std::string> block = stowblock(g, c, e, label);
  if (block.empty()) {
    status = stowed::unfit;
    return;
  }
  // A last of 1 means no block yet, so the first starts at record 8. If it takes 100 records, last
  // becomes 107 and the next block starts at 108.
  const hxint start = d.last == 1 ? stowfirstblock : d.last + 1;
  d.start[static_cast<std::size_t>(d.count)] = start;
  std::string l = label.substr(0, std::min<std::size_t>(label.size(), stowlabel));
  l.resize(stowlabel, ' ');
  d.label[static_cast<std::size_t>(d.count)] = l;
  ++d.count;
  d.last = start + static_cast<hxint>(block.size()) - 1;
  {
    // Unknown, not old, because the first stow of a phase may find no file.
    Unitscope u(stowunit, st.file.native(), stowopenmode(Fstatus::unknown, Faction::readwrite));
    if (u.status() != 0) {
      termline(" Hexmaker : Error : cannot open stow file (47)");
      status = stowed::openfail;
      return;
    }
    run.written.insert(st.file);
    bool ok = true;
    // The block goes out before the directory: when one of its records fails, the directory on
    // file is not rewritten and still lists the earlier blocks.
    for (std::size_t k = 0; k < block.size() && ok; ++k)
      ok = unitwriterec(stowunit, start + static_cast<hxint>(k), block[k].data(), stowrecl) == 0;
    const std::array<std::string, 7> dir = stowdirrecords(d);
    for (hxint r = 1; r <= 7 && ok; ++r)
      ok = unitwriterec(stowunit, r, dir[static_cast<std::size_t>(r - 1)].data(), stowrecl) == 0;
    // The flush belongs to the write: its failure also ends the stow before st.dir is updated.
    if (!ok || unitflush(stowunit) != 0) {
      status = stowed::openfail;
      return;
    }
  }
  st.dir = d;
  status = stowed::done;
}

void stowclean() {
  for (const char* digit : {"1", "2", "3", "4"}) {
    const std::filesystem::path f = stowpath(run.st.prefix, digit);
    if (!run.written.contains(f)) continue;  // not ours: never touched
    Stowdir d;
    // The directory is read again from the file because st.dir describes one phase's file alone. A
    // file that cannot be read stays too.
    if (!readdir(f, d) || d.count != 0) continue;
    std::error_code ec;
    std::filesystem::remove(f, ec);
  }
}

void stowreset() { run = Stowrun{}; }

}  // namespace hx
