// The beam section definitions of "bsd": see featdefs.h and beamsects.h.
// Here: the main loop with the options every kind shares, the LS-DYNA
// standard sections, the end of the command, and the option, list and
// block services of the kind loops.
#include "analysis/features/beamsects.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "analysis/features/featdefs.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace bsd {

// Reads one beam section definition from the input and writes it into its record. bsdcmd fills
// unset words with defaults, loads the list and station bookkeeping into a Work, then passes each
// word to a kind loop or to the option tables. Table options go into the record as soon as they
// are read, while flags, counts and block offsets wait in Work until finish, so a command that
// fails keeps the former but not the latter. List and station blocks are appended to a separate
// array, and blocksizes remembers their sizes for the reuse test.
double Section::get(hxint w) const { return wareal(wa::beamxsect, recwords * (n - 1) + w); }
hxint Section::getint(hxint w) const { return waint(wa::beamxsect, recwords * (n - 1) + w); }
void Section::set(hxint w, double v) const { wasetreal(wa::beamxsect, recwords * (n - 1) + w, v); }
void Section::setint(hxint w, hxint v) const { wasetint(wa::beamxsect, recwords * (n - 1) + w, v); }

// Adding 0.5 before truncating does not round negative values to the nearest: -1.0 becomes 0, a
// real block offset, while -1.51 becomes -1, so a missing block has to be stored as -1.51. The
// negated comparison also catches NaN, which comes out as the largest positive integer; casting it
// would be undefined.
hxint whole(double x) {
  const double t = std::trunc(x + 0.5);
  constexpr hxint most = std::numeric_limits<hxint>::max();
  if (!(std::fabs(t) < 9.0e18)) return t < 0.0 ? -most : most;
  return static_cast<hxint>(t);
}

// The first matching entry wins, and nothing is stored until the value has been read and checked,
// so a failed read leaves the record as it was.
Took option(const Section& s, const char* w, std::span<const Option> table) {
  for (const Option& o : table) {
    if (!wordis(w, o.word)) continue;
    double v = 0.0;
    if (o.how == Store::integer) {
      hxint i = 0;
      if (!readintval(o.prompt, i)) return Took::end;
      v = static_cast<double>(i);
    } else if (!readrealval(o.prompt, v)) {
      return Took::end;
    }
    switch (o.how) {
      case Store::positive:
        if (v < 0.0) {
          inputerrtext(" error - beam thickness must be positive");
          return Took::end;
        }
        break;
      case Store::rounded: v = std::round(v); break;
      case Store::twice: v *= 2.0; break;
      default: break;
    }
    s.set(o.w1, v);
    // w1 is already written here. Under the pair rule a w2 that holds a value keeps it, so the
    // option sets both words the first time and w1 alone after that.
    if (o.w2 != 0 && (o.how != Store::pair || s.get(o.w2) == unset)) s.set(o.w2, v);
    return Took::yes;
  }
  return Took::no;
}

Took multi(const Section& s, const char* w, std::span<const Multi> table) {
  for (const Multi& m : table) {
    if (!wordis(w, m.word)) continue;
    double v[4] = {};
    // All prompts are answered before the first store, so input that ends at the third of four
    // values changes no word of the record.
    for (int q = 0; q < m.count; ++q)
      if (!readrealval(m.prompts[static_cast<std::size_t>(q)], v[q])) return Took::end;
    for (std::size_t q = 0; q < static_cast<std::size_t>(m.count); ++q) {
      s.set(m.w1[q], v[q]);
      if (m.w2[q] != 0) s.set(m.w2[q], v[q]);
    }
    return Took::yes;
  }
  return Took::no;
}

void badword(const char* w, std::string_view where) {
  // The word may fill all eight characters without a terminator, so its length is given
  // explicitly.
  inputerrtext(" error - illegal option " + std::string(w, 8) + std::string(where));
}
void badproperty() { inputerrtext(" error - illegal beam section property option"); }

int answer(std::string_view prompt, std::initializer_list<std::string_view> answers) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return -1;
  int k = 0;
  for (const std::string_view a : answers) {
    if (wordis(w, a)) return k;
    ++k;
  }
  badword(w);
  return -1;
}

namespace {
// The size of every block made in the cross-section data, by its offset.
std::map<hxint, hxint> blocksizes;
}  // namespace

// The old length is the offset, and the block's words start one after it: with 500 words present,
// a 350-word block gets offset 500 and words 501 to 850. The first block of an empty array has
// offset 0, so zero cannot stand for "no block".
hxint newblock(hxint words) {
  const hxint o = walen(wa::beamxdata);
  waensure(wa::beamxdata, o + words);
  for (hxint k = 1; k <= words; ++k) wasetreal(wa::beamxdata, o + k, unset);
  blocksizes[o] = words;
  return o;
}

hxint blockwords(hxint offset) {
  const auto it = blocksizes.find(offset);
  // The recorded size must also still fit inside the array, so an entry left over from longer data
  // counts as no block.
  if (it == blocksizes.end() || it->second > walen(wa::beamxdata) - offset) return 0;
  return it->second;
}

// Without this, sizes from an earlier run could vouch for offsets in new data where no such block
// was made.
void blocksreset() { blocksizes.clear(); }

bool readlist(Work& work, std::span<const Column> row, bool curve) {
  // A missing or differently sized block is replaced by a new one. A matching block is reused with
  // its old values, so rows beyond a shorter new list keep what they held.
  if (blockwords(work.list) != listwords) {
    work.list = newblock(listwords);
    // The divisions and the last column read as zero.
    for (hxint k = 276; k <= 300; ++k) wasetreal(wa::beamxdata, work.list + k, 0.0);
    for (hxint k = 326; k <= listwords; ++k) wasetreal(wa::beamxdata, work.list + k, 0.0);
  }
  // The terminator is tested before the row limit, so exactly 25 rows followed by ";" are accepted
  // and a 26th is refused. Rows are written as they are read, but the row count changes only at
  // the ";".
  for (hxint r = 1;; ++r) {
    Status st = Status::ok;
    const bool term = peekterm(row.front().prompt, st);
    if (st != Status::ok) return false;
    if (term) {
      char w[8];
      if (readword(" ; :", w) != Status::ok) return false;
      if (!wordis(w, ";")) {
        badword(w, " in a polygon curve");
        return false;
      }
      // r is the row about to be read: ";" after three rows arrives with r = 4 and stores 3, and
      // an immediate ";" stores 0.
      if (curve) work.rows = r - 1;
      return true;
    }
    // A column holds 25 rows: a longer list would run into the next one.
    if (r > listrows) {
      inputerrtext(" error - too many items in the list");
      return false;
    }
    for (const Column& c : row) {
      double v = 0.0;
      if (!readrealval(c.prompt, v)) return false;
      // Rows count from 1 and column offsets from 0, so row 3 of the column at offset 25 is word
      // 28 of the block.
      wasetreal(wa::beamxdata, work.list + c.col + r, v);
      if (c.col2 >= 0) wasetreal(wa::beamxdata, work.list + c.col2 + r, v);
    }
  }
}

double stationget(const Work& work, hxint w) { return wareal(wa::beamxdata, work.block + w); }
void stationset(const Work& work, hxint w, double v) { wasetreal(wa::beamxdata, work.block + w, v); }
// Must run before stationget or stationset on a section without a block, because an offset of -1
// would shift their addresses into the start of the array. A block of the right size is kept
// together with its station count.
void stationblock(Work& work) {
  if (blockwords(work.block) == stationwords) return;
  work.block = newblock(stationwords);
  work.stations = 0;
}

}  // namespace bsd

namespace {

using namespace bsd;

constexpr Option thicknesses[] = {
    {"sthi", " thickness in y-direction:", 1, 2, Store::positive},
    {"sthi1", " first thickness in y-direction:", 1, 0, Store::positive},
    {"sthi2", " second thickness in y-direction:", 2, 0, Store::positive},
    {"tthi", " thickness in z-direction:", 3, 4, Store::positive},
    {"tthi1", " first thickness in z-direction:", 3, 0, Store::positive},
    {"tthi2", " second thickness in z-direction:", 4, 0, Store::positive},
};
// Several words share storage, such as carea and vold in 32 and 33, or iss and lump in 24 and 25,
// so the one given later overwrites the earlier.
constexpr Option common[] = {
    {"carea", " cross sectional area:", 32, 33},
    {"vold", " volume:", 32, 33},
    {"iss", " s-Moment of inertia:", 24, 25},
    {"lump", " Lumped (Geometric) Inertia:", 24, 25},
    {"itt", " t-Moment of inertia:", 26, 27},
    {"cablcid", " Local Coordinate ID:", 26, 27, Store::rounded},
    {"irr", " Torsional Moment of inertia:", 28, 29},
    {"cabarea", " Cable Area:", 28, 29},
    {"sarea", " Shear area:", 37, 38},
    {"caboff", " Cable Offset:", 37, 38},
    {"ldp", " longitudinal displacement:", 19},
};
constexpr Option lsdrefs[] = {
    {"sref", " s-reference location:", 52, 54},
    {"tref", " t-reference location:", 53, 55},
};

// The end of the command by ";": the working values reach the record.
// The three-station settings only at the main prompt.
void finish(const Section& s, const Work& work, bool main) {
  // The record's old flags are not loaded at the start of a command, so words 11 and 12 are
  // replaced by this command's flags alone, zero where none was given.
  hxint code = 0;
  octpack6(work.flags, code);
  s.setint(11, code);
  octpack6(work.flags + 6, code);
  s.setint(12, code);
  s.set(20, static_cast<double>(work.rows));
  // An offset of -1 is not written, because whole would read -1.0 back as 0, a valid offset. The
  // word keeps its -1.51 instead.
  if (work.list >= 0) s.set(21, static_cast<double>(work.list));
  s.set(22, static_cast<double>(work.stations));
  if (work.block >= 0) s.set(23, static_cast<double>(work.block));
  if (main && work.threestations)
    for (int k = 0; k < 5; ++k) s.set(40 + k, work.settings[k]);
}

// The LS-DYNA standard section, its dimensions and its own options.
void lsdsection(const Section& s, const Work& work) {
  hxint t = 0;
  if (!readintval(" cross section type:", t)) return;
  if (t < 1 || t > 7) {
    inputerrtext(" error - illegal LSDYNA beam cross section type " + std::to_string(t) +
                 ": the standard sections of lsd are 1 to 7");
    return;
  }
  // Types 1 to 7 become kind codes 24 to 30. The code and each dimension are stored at once, so
  // input that ends midway leaves a partly updated record.
  s.set(57, static_cast<double>(23 + t));
  double v = 0.0;
  if (!readrealval(" Flange width, W:", v)) return;
  s.set(80, v);
  s.set(81, v);
  // Type 7 gets no flange thickness prompt; clearing v makes words 82 and 83 zero instead of a
  // repeat of the flange width.
  v = 0.0;
  if (t <= 6 && !readrealval(" Flange thickness, Tf:", v)) return;
  s.set(82, v);
  s.set(83, v);
  if (!readrealval(" Height, Tw:", v)) return;
  s.set(75, v);
  if (!readrealval(" Web thickness, D:", v)) return;
  s.set(84, v);
  for (;;) {
    char w[8];
    if (readword(" Cross section option:", w) != Status::ok) return;
    // This ";" ends the whole command, unlike the one in a kind loop, which returns to the main
    // prompt.
    if (wordis(w, ";")) return finish(s, work, false);
    Took k = option(s, w, lsdrefs);
    if (k == Took::no) k = option(s, w, thicknesses);
    if (k == Took::end) return;
    if (k == Took::no) {
      inputerrtext(" error - illegal LSDYNA beam cross section type");
      return;
    }
  }
}

// A word that is neither a section type nor a word of the section: the
// error names the types.
void badtype(const char* w) {
  std::string types = "cstype, lsd";
  for (const auto& family : {ansyswords(), marcwords(), nastranwords()})
    for (const std::string_view t : family) types += ", " + std::string(t);
  inputerrtext(" error - illegal beam section property option " + std::string(trimmed(w, 8)) +
               ": the section types are " + types);
}

}  // namespace

void bsdcmd(hxint n) {
  // The whole record must already exist: record 2 needs a table of at least 220 words. Otherwise
  // the command returns before reading any input.
  if (n < 1 || recwords * n > walen(wa::beamxsect)) return;
  const Section s{n};
  // These defaults have to come before the loads into Work, since whole would turn the unset value
  // into a huge negative count or offset.
  if (s.get(20) == unset) s.set(20, 0.0);
  if (s.get(21) == unset) s.set(21, noblock);
  if (s.get(22) == unset) s.set(22, 0.0);
  if (s.get(23) == unset) s.set(23, noblock);
  if (s.get(57) == unnamed) s.set(57, 0.0);
  for (const hxint w : {70, 71, 72, 99, 100})
    if (s.get(w) == unset) s.set(w, 0.0);
  Work work;
  work.rows = whole(s.get(20));
  work.list = whole(s.get(21));
  work.stations = whole(s.get(22));
  work.block = whole(s.get(23));
  for (;;) {
    char w[8];
    if (readword(" beam section option:", w) != Status::ok) return;
    if (wordis(w, ";")) return finish(s, work, true);
    if (wordis(w, "lsd")) return lsdsection(s, work);
    bool goes = true, kind = true;
    if (wordis(w, "cstype")) goes = abaqusshape(s, work);
    else if (isansys(w)) goes = ansyskind(s, work, w);
    else if (ismarc(w)) goes = marckind(s, work, w);
    else if (isnastran(w)) goes = nastrankind(s, work, w);
    else kind = false;
    if (kind) {
      // The kind loop has ended the command, so finish is skipped and the values held in Work are
      // dropped.
      if (!goes) return;
      continue;
    }
    Took t = option(s, w, thicknesses);
    if (t == Took::no) t = option(s, w, common);
    if (t == Took::end) return;
    if (t == Took::no) {
      badtype(w);
      return;
    }
  }
}

}  // namespace hx
