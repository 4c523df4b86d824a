// The MARC material command and its option engine: see marcmat.h.
#include "analysis/marc/marcmat.h"

#include <string>

#include "analysis/features/loadcurves.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The most values one "readlist" list of the command takes.
constexpr hxint marclistmax = 10000;

const char* invalid = " error - invalid option";

void setw(const Marcarea& a, hxint w, double v) { wasetreal(wa::matparams, matparamwords * (a.m - 1) + w, v); }
double getw(const Marcarea& a, hxint w) { return wareal(wa::matparams, matparamwords * (a.m - 1) + w); }

// A reader that shares its block: a warning when the block's kind word
// already names another of its sharers, whose words this reader's now
// overwrite (the record keeps one block).
void sharedblock(const Marcreader& r, const Marcarea& a) {
  if (r.kindword == 0 || r.start.empty()) return;
  const double old = getw(a, r.kindword);
  if (old == r.start.front().value) return;
  for (const Marcreader* s : marcsharers()) {
    if (s->kindword != r.kindword || s->start.empty() || s->start.front().value != old) continue;
    putmsgtext(std::string(" warning - option ") + r.name + " replaces " + s->name +
               " in the shared words of material" + fmti(a.m, 8));
    return;
  }
}

// The row of word w, or nullptr: the first match, conditional rows only in
// their state.
const Marcrow* findrow(const Marcreader& r, const Marcarea& a, const char* w) {
  for (const Marcrow& row : r.rows) {
    if (!wordis(w, row.key)) continue;
    if (row.when > 0 && getw(a, row.when) != row.whenvalue) continue;
    return &row;
  }
  return nullptr;
}

// One "timetemp" property: sets of three coefficients and a pair list,
// until ";". False when the reader ends.
bool propsets(const Marcrow& row, Marcarea& a) {
  setw(a, row.ref, static_cast<double>(a.base69 + static_cast<hxint>(a.sets.size())));
  setw(a, row.word, 0.0);
  for (;;) {
    double c[3];
    if (!readrealvals({" Newton's Cooling factor A :", " Newton's Cooling exponent a :",
                       " Newton's Cooling constant B :"},
                      c))
      return false;
    std::vector<double> v;
    hxint k = 0, st = 0;
    readpairs(row.prompt, "Temperature", v, k, st);
    if (st != 0) return false;
    // The set counts only once it is complete.
    a.sets.push_back(static_cast<double>(a.base101 + static_cast<hxint>(a.table.size())));
    a.sets.push_back(static_cast<double>(k));
    a.table.insert(a.table.end(), c, c + 3);
    a.table.insert(a.table.end(), v.begin(), v.begin() + 2 * k);
    setw(a, row.word, getw(a, row.word) + 1.0);
    marcflush(a);
    hxint iv = 0, kind = 0;
    double rv = 0.0;
    char text[24];
    if (readnumword(" Newton's Cooling factor A or ; :", iv, rv, text, kind) != Status::ok) return false;
    if (kind == kindint) continue;
    char w[8];
    if (readword(" ; :", w) != Status::ok) return false;
    if (wordis(w, ";")) return true;
    inputerrtext(" error - illegal option in the property definition");
    return false;
  }
}

// One list row: the values read completely, then recorded.
bool readrowlist(const Marcrow& row, Marcarea& a) {
  std::vector<double> v;
  hxint k = 0, st = 0, per = 1;
  if (row.act == Marcact::list) {
    v.resize(marclistmax);
    readlist(row.prompt, v.data(), marclistmax, k, st);
  } else if (row.act == Marcact::pairs) {
    per = 2;
    readpairs(row.prompt, row.item2, v, k, st);
  } else {
    per = 3;
    readtriples(row.prompt, row.item2, row.item3, v, k, st);
  }
  if (st != 0) return false;
  martable(a, row.word, row.ref, per, std::span<const double>(v.data(), static_cast<std::size_t>(per * k)));
  return true;
}

}  // namespace

void martable(Marcarea& area, hxint countword, hxint refword, hxint per, std::span<const double> values) {
  const hxint count = static_cast<hxint>(values.size()) / per;
  setw(area, countword, static_cast<double>(count));
  setw(area, refword, static_cast<double>(area.base101 + static_cast<hxint>(area.table.size())));
  area.table.insert(area.table.end(), values.begin(), values.end());
  marcflush(area);
}

void marcflush(Marcarea& a) {
  const hxint u = static_cast<hxint>(a.table.size());
  const hxint s = static_cast<hxint>(a.sets.size());
  if (u > a.tablesent) wasetlen(wa::abaqmat, a.base101 + u);
  if (s > a.setssent) wasetlen(wa::shmatang, a.base69 + s + 1);
  if (u == a.tablesent && s == a.setssent) return;
  wacommit();
  for (hxint k = a.setssent; k < s; ++k) wasetreal(wa::shmatang, a.base69 + 1 + k, a.sets[static_cast<std::size_t>(k)]);
  if (s > a.setssent) wasetreal(wa::shmatang, a.base69 + s + 1, -1.0);
  for (hxint k = a.tablesent; k < u; ++k)
    wasetreal(wa::abaqmat, a.base101 + 1 + k, a.table[static_cast<std::size_t>(k)]);
  a.tablesent = u;
  a.setssent = s;
}

void marcrun(const Marcreader& r, Marcarea& a) {
  if (r.type > 0) {
    setmatint(a.m, Matint::marctype, r.type);
    setmatint(a.m, Matint::marcnumber, a.m);
  }
  sharedblock(r, a);
  for (const Marcstart& s : r.start) setw(a, s.word, s.value);
  hxint setbase = 0;  // "faildata": the set chosen (none yet)
  for (;;) {
    char w[8];
    if (readword(" next option or ; :", w) != Status::ok) return;
    if (wordis(w, ";")) return;
    const Marcrow* row = findrow(r, a, w);
    if (row == nullptr || (row->inset && setbase == 0)) return inputerrtext(invalid);
    const hxint word = row->inset ? setbase + row->word : row->word;
    if (row->clash > 0 && getw(a, row->clash) == row->clashvalue)
      putmsgtext(std::string(" warning - option ") + row->key + " shares its word" + fmti(word, 4) +
                 " with another option of material" + fmti(a.m, 8));
    switch (row->act) {
      case Marcact::value: {
        double v = 0.0;
        if (!readrealval(row->prompt, v)) return;
        setw(a, word, v);
        break;
      }
      case Marcact::integer: {
        hxint v = 0;
        if (!readintval(row->prompt, v)) return;
        setw(a, word, static_cast<double>(v));
        break;
      }
      case Marcact::choice:
        setw(a, word, row->value);
        break;
      case Marcact::list:
      case Marcact::pairs:
      case Marcact::triples:
        if (!readrowlist(*row, a)) return;
        break;
      case Marcact::sub:
        marcrun(*row->sub, a);
        break;
      case Marcact::setpick: {
        setbase = row->ref;
        const hxint bits = static_cast<hxint>(getw(a, word));
        const hxint bit = static_cast<hxint>(row->value);
        setw(a, word, static_cast<double>(bits | bit));
        break;
      }
      case Marcact::propsets:
        if (!propsets(*row, a)) return;
        break;
    }
    if (row->after > 0) setw(a, row->after, row->aftervalue);
  }
}

namespace {

// The type word of the class, and its reader.
void marctype(const Marcclass& c, Marcarea& a) {
  char w[8];
  if (readword(" Material Type :", w) != Status::ok || wordis(w, ";")) return;
  for (const Marctype& t : c.types) {
    if (!wordis(w, t.word)) continue;
    return marcrun(*t.reader, a);
  }
  inputerrtext(invalid);
}

}  // namespace

void marcmats() {
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  raisemaxmatno(m);  // matreadnumber bounded it
  Marcarea a;
  a.m = m;
  // The chain of shmatang starts as its terminator.
  if (walen(wa::shmatang) < 1) {
    waensure(wa::shmatang, 1);
    wasetreal(wa::shmatang, 1, -1.0);
  }
  a.base69 = walen(wa::shmatang);
  a.base101 = walen(wa::abaqmat);
  char w[8];
  if (readword(" next option or ; :", w) == Status::ok && !wordis(w, ";")) {
    const Marcclass* cls = nullptr;
    for (const Marcclass& c : marcclasses())
      if (cls == nullptr && wordis(w, c.word)) cls = &c;
    if (cls == nullptr) inputerrtext(invalid);
    else marctype(*cls, a);
  }
}

void matmarc(const char* word, hxint& found, hxint) {
  // Taken at " merge>" as at " control>", as every code's material command
  // is: passed over there, its operands were run as merge commands.
  found = wordis(word, "marcmats") ? 1 : 0;
  if (found == 1) marcmats();
}

}  // namespace hx
