// The history table of the recorded part commands: see histtable.h.
#include "part/histtable.h"

#include <cmath>
#include <cstring>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "part/histtext.h"
#include "part/idxsel.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"

namespace hx {

// State of the history window, shared by the setters below, which write it, and precdescribe,
// which reads the choices that decide the region filter.
Histwin part::histwin;

namespace {

Histhooks hooks;

}  // namespace

// Other code reads the hooks through this constant reference. It is bound to the object itself, so
// hooks installed later are seen here at once, and sethisthooks is the way to change them.
const Histhooks& histhooks = hooks;
void sethisthooks(const Histhooks& h) { hooks = h; }

// Passes each hook with its name to hookneed. precdescribe calls the hooks without testing them,
// so they must be installed before it runs, and a new hook needs its own line here to be covered.
void histhooksmissing(Hooknames& m) {
  hookneed(m, "histhooks.reset", hooks.reset);
  hookneed(m, "histhooks.selsave", hooks.selsave);
  hookneed(m, "histhooks.match", hooks.match);
  hookneed(m, "histhooks.show", hooks.show);
  hookneed(m, "histhooks.list", hooks.list);
}
void histcolhome() {
  Histwin& w = part::histwin;
  w.selcol = 1;
  w.firstcol = 1;
  for (hxint& h : w.hscroll) h = 0;
}
// Brings rows, page and columns back to the start. histcolhome does the column part and can be
// used alone when the row position must stay.
void histwinhome() {
  Histwin& w = part::histwin;
  w.firstrow = 1;
  w.page = 1;
  w.selrow = 1;
  histcolhome();
}
void clearhistregion() {
  for (std::int64_t& w : part::histtable.region) w = 0;
}
void sethistpartkind(hxint kind) { part::histwin.partkind = kind; }
void sethistopen(bool open) { part::histwin.open = open; }
void sethistcursor(hxint selrow, hxint selcol, hxint firstrow) {
  part::histwin.selrow = selrow;
  part::histwin.selcol = selcol;
  part::histwin.firstrow = firstrow;
}

// The array reference fixes the size at six, so passing an array of another length does not
// compile.
void sethistview(const bool (&colshown)[6], hxint idxopt, hxint sortset, hxint showopt) {
  Histwin& w = part::histwin;
  for (int c = 0; c < 6; ++c) w.colshown[c] = colshown[c];
  w.idxopt = idxopt;
  w.sortset = sortset;
  w.showopt = showopt;
}

// Both flags are read by precdescribe when it decides whether the current index selection replaces
// the stored region.
void sethistchosen(bool menu, bool show) {
  part::histwin.menuchoice = menu;
  part::histwin.showchoice = show;
}

void sethistside(hxint firstcol, const hxint (&hscroll)[6]) {
  part::histwin.firstcol = firstcol;
  for (int c = 0; c < 6; ++c) part::histwin.hscroll[c] = hscroll[c];
}

namespace {

// These widths are the bounds given to put for the character arrays of Histrow, so neither may
// exceed the size of its array.
constexpr hxint argfield = 300;
constexpr hxint regfield = 300;

// Writes text into a blank-padded field from 1-based position p, cut at the
// field's end.
void put(char* field, hxint width, hxint p, std::string_view text) {
  // No terminator is written, so the blanks set by the constructor of Histrow must already fill
  // the rest. A start below 1 ends the loop at once and nothing is written, not even the part that
  // would fall inside the field.
  for (std::size_t c = 0; c < text.size(); ++c) {
    const hxint at = p + static_cast<hxint>(c);
    if (at < 1 || at > width) break;
    field[at - 1] = text[c];
  }
}

std::string nodeblanks(std::string s) {
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  return t;
}

// Four-character rule for an index value: one leading blank unless the
// value fills the whole field.
std::string fourchar(hxint v) {
  // The number is right-aligned in four columns and surplus blanks are cut: 7 becomes " 7", 12
  // becomes " 12", 123 stays " 123" and 1234 fills the field without a blank.
  const std::string f = fmti(v, 4);
  if (f[2] == ' ') return f.substr(2);
  if (f[1] == ' ') return f.substr(1);
  return f;
}

// Translates a reduced index v of direction d to its full index through the index table. A value
// outside 1 to 300 gives 0 instead of reading past the table.
hxint fullentry(int d, hxint v) { return v >= 1 && v <= 300 ? part::idxtab.red[d][v - 1] : 0; }

// Region text of one box appended to a field from position p; a value whose
// text would end beyond the field is left out.
void boxtext(char* field, hxint& p, const hxint box[6], bool full) {
  // A box holds i, j, k of one corner and then of the other, so w % 3 is the direction. p is left
  // on the first free column: six one-digit values from column 8 take two columns each and leave p
  // at 20. A value that does not fit is skipped, but a shorter one after it may still be written.
  for (int w = 0; w < 6; ++w) {
    const hxint v = full ? fullentry(w % 3, box[w]) : box[w];
    const std::string t = fourchar(v);
    const hxint end = p + static_cast<hxint>(t.size()) - 1;
    if (end > regfield) continue;
    put(field, regfield, p, t);
    p = end + 1;
  }
}

void progressiontext(Histrow& row, hxint q) {
  hxint cnt[3], at[3];
  hxint p = q + Regw::counts;
  // The record holds three counts and then the three lists back to back. If the counts are 2, 3
  // and 1 and the first list starts at word s, the others start at s + 2 and s + 5.
  for (int d = 0; d < 3; ++d) cnt[d] = waint(wa::histtable, p++);
  for (int d = 0; d < 3; ++d) {
    at[d] = p;
    p += cnt[d];
  }
  put(row.regred, regfield, 1, "progression ");
  put(row.regfull, regfield, 1, "progression ");
  // "progression " is 12 characters long. Starting at column 12 overwrites its last blank, because
  // fourchar normally brings its own; the full text below starts at 13 instead.
  hxint pos = 12;
  bool stopped = false;
  for (int d = 0; d < 3 && !stopped; ++d) {
    for (hxint e = 0; e < cnt[d] && !stopped; ++e) {
      const std::string t = fourchar(waint(wa::histtable, at[d] + e));
      const hxint end = pos + static_cast<hxint>(t.size()) - 1;
      // A value that would reach the last column is not written. The list stops for all directions
      // and " *" in the last two columns shows that it was cut.
      if (end >= regfield) {
        put(row.regred, regfield, regfield - 1, " *");
        stopped = true;
        break;
      }
      put(row.regred, regfield, pos, t);
      pos = end + 1;
    }
    if (!stopped && pos - 1 < regfield) put(row.regred, regfield, pos++, ";");
  }
  // Full text: each list through the command reader's progression text.
  pos = 13;
  for (int d = 0; d < 3; ++d) {
    const hxint room = regfield - pos + 1;
    if (room < 1) break;
    // One element more than needed, so that an empty list still has storage for data() to point
    // to.
    std::vector<hxint> list(static_cast<std::size_t>(cnt[d]) + 1);
    for (hxint e = 0; e < cnt[d]; ++e) list[static_cast<std::size_t>(e)] = waint(wa::histtable, at[d] + e);
    std::string text(static_cast<std::size_t>(room), ' ');
    hxint written = 0;
    progtext(part::idxtab.red[d], list.data(), cnt[d], text.data(), room, written);
    // progtext gets the whole remaining room, so its text is trimmed before it is stored and the
    // next direction follows directly behind it.
    const hxint len = static_cast<hxint>(trimlen(text.data(), text.size()));
    put(row.regfull, regfield, pos, text.substr(0, static_cast<std::size_t>(len)));
    pos += len;
  }
}

// True when a record of this list and sub-type carries a box list (data
// word 11 of list 10 sub-types 1, 5, 6 and of list 62).
// The position of the command's box list, or -1: the joined regions of a
// relaxation ("relax", "esm", "unifm"), the regions of "vorur".
hxint boxlistat(Plist k, const Histout& o) {
  hxint at = -1;
  if (k == Plist::vorur) {
    at = o.i(Vorurw::table);
  } else if (k == Plist::relax) {
    const hxint sub = o.i(Relaxw::subtype);
    if (sub == relaxsub::equipot || sub == relaxsub::esm || sub == relaxsub::unifm)
      at = o.i(Relaxw::joined);
  }
  // A negative position in the record is turned into -1 as well, so callers can test for zero or
  // above.
  return at >= 0 ? at : -1;
}

// Regroups the two corners by direction, since the match hook takes a list of indices for i, j and
// k: box 1 2 3 4 5 6 is passed as 1 4, 2 5 and 3 6.
bool filterbox(const hxint box[6]) {
  const hxint il[2] = {box[0], box[3]}, jl[2] = {box[1], box[4]}, kl[2] = {box[2], box[5]};
  return histhooks.match(il, 2, jl, 2, kl, 2);
}

// Reads the six words of box b from the list at position at; b counts from 0.
void boxofist(hxint at, hxint b, hxint box[6]) {
  for (int w = 0; w < 6; ++w) box[w] = waint(wa::multiregion, boxlistbox(at, b) + w);
}

}  // namespace

// The fields are fixed-width text, filled with blanks and without terminators. A continuation row
// relies on this, since just its region fields are written later.
Histrow::Histrow() {
  std::memset(state, ' ', sizeof state);
  std::memset(number, ' ', sizeof number);
  std::memset(word, ' ', sizeof word);
  std::memset(descr, ' ', sizeof descr);
  std::memset(regred, ' ', sizeof regred);
  std::memset(regfull, ' ', sizeof regfull);
  std::memset(args, ' ', sizeof args);
}

// Word numbers count from 1, and a number outside the record reads as 0.0. The record keeps reals
// as the bit pattern of 64-bit integers, so the value is reinterpreted and not converted.
double Histout::r(Rword w) const {
  return w.n >= 1 && w.n <= n ? std::bit_cast<double>(rec[w.n - 1]) : 0.0;
}

// Characters off the line are dropped, but pos still advances. It can therefore end beyond the
// line, which is why precdescribe limits it before cutting out the arguments.
void Histout::lit(std::string_view s) {
  for (char c : s) {
    if (pos >= 1 && pos <= static_cast<hxint>(line.size())) line[static_cast<std::size_t>(pos - 1)] = c;
    ++pos;
  }
}

void Histout::intval(hxint v) {
  const std::int64_t w = v;
  precints(&w, 1, pos, line);
}

void Histout::realval(double v) { precreals(&v, 1, pos, line); }

// Both ends are included, so passing the same word twice writes one value; an end before the start
// writes nothing.
void Histout::ints(Iword a, Iword b) {
  for (Iword w = a; w.n <= b.n; w = w + 1) intval(i(w));
}

void Histout::reals(Rword a, Rword b) {
  for (Rword w = a; w.n <= b.n; w = w + 1) realval(r(w));
}

void Histout::name(hxint index) { precname(index, pos, line); }

void Histout::letter(hxint v) {
  if (v == 1) lit("i ");
  else if (v == 2) lit("j ");
  else if (v == 3) lit("k ");
}

// Unpacks the code into six values and writes the name for those equal to 1, in index order.
void Histout::flags(hxint code, const char* const names[6]) {
  hxint f[6];
  octunpack6(f, code);
  for (int d = 0; d < 6; ++d)
    if (f[d] == 1) lit(names[d]);
}

// Rounds to the nearest integer with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
hxint nintr(double x) { return static_cast<hxint>(std::llround(x)); }

std::string storedtext(hxint p, hxint L) {
  if (L <= 0 || p < 1) return {};
  // Eight characters fit in a word and the count is rounded up: 17 characters need 3 words. If
  // those words would run past the array the result is empty, not a shortened text.
  const hxint m = (L + 7) / 8;
  if (p + m - 1 > walen(wa::expressions)) return {};
  std::vector<std::int64_t> words(static_cast<std::size_t>(m));
  for (hxint w = 0; w < m; ++w) words[static_cast<std::size_t>(w)] = waint(wa::expressions, p + w);
  std::string text(static_cast<std::size_t>(L), ' ');
  hxint len = L;
  unpacktext(words.data(), m, text.data(), len);
  text.resize(static_cast<std::size_t>(len < L ? len : L));
  return text;
}

void precints(const std::int64_t* values, hxint n, hxint& pos, std::string& line) {
  Histout o(nullptr, 0);
  for (hxint i = 0; i < n; ++i) {
    // Formatted in ten columns and then stripped of blanks, so 42 is written as "42 ". The single
    // blank at the end is relied on by textcurves, which steps back over it.
    const std::string t = nodeblanks(fmti(values[i], 10)) + " ";
    for (char c : t) {
      if (pos >= 1 && pos <= static_cast<hxint>(line.size())) line[static_cast<std::size_t>(pos - 1)] = c;
      ++pos;
    }
  }
}

void precreals(const double* values, hxint n, hxint& pos, std::string& line) {
  for (hxint i = 0; i < n; ++i) {
    char field[12];
    realfmt12(field, values[i]);
    // The field is given its length of 12 explicitly, so no terminator is needed in it. As with
    // integers, one blank ends the number.
    const std::string t = nodeblanks(std::string(field, 12)) + " ";
    for (char c : t) {
      if (pos >= 1 && pos <= static_cast<hxint>(line.size())) line[static_cast<std::size_t>(pos - 1)] = c;
      ++pos;
    }
  }
}

void precname(hxint index, hxint& pos, std::string& line) {
  // An index outside the array writes nothing, while a valid index with an empty text still writes
  // the separating blank.
  if (index < 1 || index > walen(wa::expressions)) return;
  const std::string t = storedtext(index + 1, waint(wa::expressions, index)) + " ";
  for (char c : t) {
    if (pos >= 1 && pos <= static_cast<hxint>(line.size())) line[static_cast<std::size_t>(pos - 1)] = c;
    ++pos;
  }
}

// Empties the table before a rebuild. The sort setting survives this, unless clearonce was set, in
// which case it is reset one time and the flag is cleared.
void histclear() {
  part::histtable.rows.clear();
  part::histtable.nrows = 0;
  if (part::histtable.clearonce) {
    part::histwin.sortset = 0;
    part::histtable.clearonce = false;
  }
}

// Rebuilds the table in command order. One cursor per record list and one walk over the region
// records move forward together with the command number c, so both must be sorted by ascending
// number. Each command yields at most one row, plus continuation rows for a box list, and the
// finished table goes to the show or list hook.
void precdescribe(Histmode mode) {
  if (cmdline.histreset != 0) {
    for (auto& w : part::histtable.region) w = 0;
    histhooks.reset();
    clearhistreset();
  }
  // Listing mode keeps the stored region and filters by nothing but empty box lists. Otherwise the
  // current index selection replaces the region if the show choice is on with option 1, or if the
  // table was asked for without a menu choice; in other cases the earlier region stays in force.
  if (mode != Histmode::listing) {
    if (histwin.showchoice && histwin.showopt == 1) std::memcpy(part::histtable.region, compidxsel, sizeof part::histtable.region);
    else if (!histwin.menuchoice && mode == Histmode::asked) std::memcpy(part::histtable.region, compidxsel, sizeof part::histtable.region);
  }
  // The two selsave calls, with 1 here and -1 after the walk, enclose the time in which compidxsel
  // holds the filter region. The first must come before the copy below overwrites the selection.
  histhooks.selsave(1);
  std::memcpy(part::compidxsel, part::histtable.region, sizeof part::histtable.region);
  histclear();
  uihooks.winflush(-1);
  // Each list is walked once, by command number, from its first record.
  Partrecords& pr = part::partrecords;
  // Cursors are copies, so the list heads in partrecords are not moved by the walk.
  hxint cursor[preckinds];
  for (int i = 0; i < preckinds; ++i) cursor[i] = pr.first[i];
  std::vector<Histrow>& rows = part::histtable.rows;
  hxint r = 1;
  hxint q = 1;  // region record walk
  const hxint reglen = walen(wa::histtable);
  for (hxint c = 2; c <= pr.cmdcount && r <= histmaxrows; ++c) {
    auto regword = [&](hxint w) { return waint(wa::histtable, q + w); };
    // Region records are chained by their own length word. Those of commands before c are passed
    // over, which leaves q on the record of c or of a later command.
    while (q + 1 <= reglen && regword(Regw::len) > 0 && regword(Regw::number) < c)
      q += regword(Regw::len);
    // The end of the array or a length of zero or less ends the region records, and with them the
    // table.
    if (q + 1 > reglen || regword(Regw::len) <= 0) break;
    // False when q already stands on a later command. Command c then has no region of its own: its
    // row has no region text and the index filter is not applied.
    const bool ownregion = regword(Regw::number) == c;
    const hxint form = regword(Regw::form);
    bool made = false;
    for (int i = plistindex(Plist::cons); i < preckinds && !made; ++i) {
      const Plist k = plistat(i);
      if (k == Plist::measure || k == Plist::bbpairs) continue;
      hxint& cur = cursor[i];
      // The last word of a record, at p + n, is the command number stored as a real, and its sign
      // carries the active state. The copy made below takes the n words before it.
      const hxint n = pr.reclen[i] - 1;
      while (cur > 0) {
        const hxint p = cur;
        const double numw = wareal(wa::command, p + n);
        const hxint num = static_cast<hxint>(std::fabs(numw));
        if (num < c) {
          cur = precreclink(k, p);
          continue;
        }
        // This record belongs to a later command. The cursor stays on it and the search goes on in
        // the next list.
        if (num > c) break;
        std::vector<std::int64_t> rec(static_cast<std::size_t>(n));
        for (hxint w = 0; w < n; ++w) rec[static_cast<std::size_t>(w)] = waint(wa::command, p + w);
        Histout o(rec.data(), n);
        // A surface projection with a non-zero patch word gets no row; the cursor moves on within
        // the same list.
        if (k == Plist::surfproj && o.i(Sfw::patch) != 0) {
          cur = precreclink(k, p);
          continue;
        }
        // The region filter.
        const hxint at = boxlistat(k, o);
        const bool boxlist = at >= 0;
        const hxint nbox = boxlist ? waint(wa::multiregion, boxlistcount(at)) : 0;
        bool pass = true;
        // A command whose box list is empty is left out in all modes, even without a region
        // record.
        if (boxlist && nbox <= 0) {
          pass = false;
        } else if (ownregion && mode != Histmode::listing) {
          if (boxlist) {
            pass = false;
            // One matching box is enough to keep the command, and all its boxes are then shown.
            for (hxint b = 0; b < nbox && !pass; ++b) {
              hxint box[6];
              boxofist(at, b, box);
              pass = filterbox(box);
            }
          } else if (form == 1) {
            hxint box[6];
            for (int w = 0; w < 6; ++w) box[w] = regword(Regw::box + w);
            pass = filterbox(box);
          } else if (form == 2) {
            const hxint ni = regword(Regw::counts), nj = regword(Regw::counts + 1),
                        nk = regword(Regw::counts + 2);
            // The three lists are copied as one run and handed on as three pointers into it: i at
            // 0, j at ni and k at ni + nj. The extra element keeps data() usable when all are
            // empty.
            std::vector<hxint> l(static_cast<std::size_t>(ni + nj + nk) + 1);
            for (hxint e = 0; e < ni + nj + nk; ++e)
              l[static_cast<std::size_t>(e)] = regword(Regw::lists + e);
            pass = histhooks.match(l.data(), ni, l.data() + ni, nj, l.data() + ni + nj, nk);
          }
        }
        // Leaves this list without making a row. The cursor need not move here, since the next
        // value of c passes over the smaller number.
        if (!pass) break;

        // The row of command c.
        rows.resize(static_cast<std::size_t>(r));
        Histrow& row = rows[static_cast<std::size_t>(r - 1)];
        row.kind = k;
        row.box = 1;
        // The preview limit is tested before the sign, so a command numbered at or below it is
        // "inactive" whether its number is positive or negative.
        const char* st = num <= part::partrecords.previewseq ? "inactive    " : numw > 0 ? "active      " : "deactivated ";
        put(row.state, 15, 1, st);
        put(row.number, 10, 1, fmti(num, 5) + " ");
        if (!histtextrules(k, o)) o.descr = "unknown ";
        std::string word = o.word;
        // A region given by index lists is marked with an "i" directly after the command word, so
        // "drs" becomes "drsi".
        if (form == 2 && ownregion) {
          while (!word.empty() && word.back() == ' ') word.pop_back();
          word += "i";
        }
        put(row.word, 10, 1, word);
        put(row.descr, 30, 1, o.descr);
        // pos is the next free column, so the text ends one before it. The limit holds this to 299
        // characters even when lit has counted past the line, and a position of 1 gives an empty
        // text.
        const hxint last = (o.pos < argfield ? o.pos : argfield) - 1;
        put(row.args, argfield, 1, o.line.substr(0, static_cast<std::size_t>(last > 0 ? last : 0)));
        cur = precreclink(k, p);
        if (ownregion) {
          if (form == 0) {
            put(row.regred, regfield, 1, "no domain");
            put(row.regfull, regfield, 1, "no domain");
          } else if (form == 1) {
            hxint box[6];
            for (int w = 0; w < 6; ++w) box[w] = regword(Regw::box + w);
            put(row.regred, regfield, 1, "region ");
            put(row.regfull, regfield, 1, "region ");
            hxint pr1 = 8, pf1 = 8;
            boxtext(row.regred, pr1, box, false);
            boxtext(row.regfull, pf1, box, true);
            // The first box is already in the command's own row; each further one gets a
            // continuation row. Three boxes give three rows, the first two ending in " & ".
            for (hxint b = 1; boxlist && b < nbox; ++b) {
              // Fetched anew on each pass because resizing rows can move its elements. For the
              // same reason row must not be used once this loop has added a row.
              Histrow& prev = rows[static_cast<std::size_t>(r - 1)];
              if (pr1 + 2 <= regfield) put(prev.regred, regfield, pr1, " & ");
              if (pf1 + 2 <= regfield) put(prev.regfull, regfield, pf1, " & ");
              if (r + 1 > histmaxrows) break;
              ++r;
              rows.resize(static_cast<std::size_t>(r));
              Histrow& next = rows[static_cast<std::size_t>(r - 1)];
              next.kind = k;
              // The box number, from 2 upward, tells a continuation row from the first row of its
              // command, which has 1.
              next.box = b + 1;
              hxint bb[6];
              boxofist(at, b, bb);
              pr1 = pf1 = 8;
              boxtext(next.regred, pr1, bb, false);
              boxtext(next.regfull, pf1, bb, true);
            }
          } else if (form == 2) {
            progressiontext(row, q);
          }
        }
        ++r;
        made = true;
        break;
      }
    }
  }
  histhooks.selsave(-1);
  // r is the next free row, so the count is one less.
  part::histtable.nrows = r - 1;
  if (static_cast<hxint>(rows.size()) > part::histtable.nrows) rows.resize(static_cast<std::size_t>(part::histtable.nrows));
  if (mode == Histmode::listing) histhooks.list();
  else histhooks.show();
}

// Puts the window state and the table back to their default values. The installed hooks are kept.
void histtablereset() {
  part::histwin = Histwin{};
  part::histtable = Histtable{};
}

}  // namespace hx
