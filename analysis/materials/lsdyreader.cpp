// The reader engine of the material models: see lsdyreader.h.
#include "analysis/materials/lsdyreader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/materials/lsdymat.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The word of value i (from 0) of a pressure-volume list starting at first:
// two pairs in the first four words of each card of eight.
hxint pairword(hxint first, hxint i) { return first + 8 * (i / 2) + 2 * (i % 2); }

// Status 1 ends the reader under every rule; another nonzero status, say 2, ends it only under
// strict, and otherwise the values read so far are used.
bool ends(Lsdylists rule, hxint status) {
  return status == 1 || (rule == Lsdylists::strict && status != 0);
}

}  // namespace

// Carries out one option row. True lets the loop read on, false ends the reader; words stored
// before that are not taken back. The word itself matters only to hook rows.
bool lsdytake(const Lsdymodel& m, const Lsdyopt& o, const char* word, Lsdyctx& c) {
  const Matfamily& f = lsdyrules(m);
  // After a failed check: the loop reads on, or the reader ends.
  const bool failed = !f.failends && !o.failends;
  double v = 0.0;
  switch (o.kind) {
    case Lsdykind::flag:
      lsdyset(c, o.w, o.a);
      return true;
    case Lsdykind::real:
    case Lsdykind::negated:
    case Lsdykind::copies:
      if (!readrealval(o.prompt, v)) return false;
      // Subtracting from 0.0 stores an input of 0 as 0.0, where -v would give -0.0.
      lsdyset(c, o.w, o.kind == Lsdykind::negated ? 0.0 - v : v);
      // Entries of 0 in copyto are empty places and are skipped.
      if (o.kind == Lsdykind::copies)
        for (hxint k : o.copyto)
          if (k > 0) lsdyset(c, k, v);
      // Marks in a second word that the value was given, which the value alone could not tell if
      // it equals the default.
      if (o.lund > 0) lsdyset(c, o.lund, 1.0);
      return true;
    case Lsdykind::curve:
    case Lsdykind::percent: {
      if (!readrealval(o.prompt, v)) return false;
      lsdyset(c, o.w, v);
      // A curve number of 0 is refused, a percentage of 0 or 100 is not. The value is already
      // stored at this point, unlike in the integer and bounded rows.
      const bool bad = o.kind == Lsdykind::curve ? v <= 0.0 : v < 0.0 || v > 100.0;
      if (!bad) return true;
      if (o.msg != nullptr) inputerrtext(o.msg);
      else
        inputerrtext(o.kind == Lsdykind::curve ? " error - load curve number out of range"
                                              : " error - percentage out of range");
      return failed;
    }
    case Lsdykind::integer: {
      hxint i = 0;
      if (!readintval(o.prompt, i)) return false;
      // The bounds are inclusive and kept as reals in the row. The message is passed on without
      // the null test of the curve rows, so an integer row has to bring one.
      if (static_cast<double>(i) < o.a || static_cast<double>(i) > o.b) {
        inputerrtext(o.msg);
        return failed;
      }
      lsdyset(c, o.w, static_cast<double>(i));
      return true;
    }
    case Lsdykind::bounded:
      if (!readrealval(o.prompt, v)) return false;
      // The negated test also refuses a NaN, for which both comparisons are false. Both msg and
      // msg2 must be set, as they frame the printed value.
      if (!(v >= o.a && v <= o.b)) {
        inputerrtext(std::string(o.msg) + fmte(v, 10, 3) + o.msg2);
        return failed;
      }
      lsdyset(c, o.w, v);
      return true;
    case Lsdykind::header:
      // Here o.w is a header field, not a word of the material, and the value comes from the row
      // without asking.
      setmatint(c.mat, static_cast<Matint>(o.w), static_cast<hxint>(o.a));
      return true;
    case Lsdykind::headerint: {
      hxint i = 0;
      if (!readintval(o.prompt, i)) return false;
      setmatint(c.mat, static_cast<Matint>(o.w), i);
      return true;
    }
    case Lsdykind::option: {
      hxint i = 0;
      if (!readintval(o.prompt, i)) return false;
      // Kept in the context only; no word of the material changes.
      c.option = i;
      return true;
    }
    case Lsdykind::choice: {
      char answer[8];
      if (readword(o.prompt, answer) != Status::ok) return false;
      for (const Lsdychoice& ch : o.choices)
        if (wordis(answer, ch.word)) {
          lsdyset(c, o.w, ch.value);
          return true;
        }
      // An unknown answer resets the word instead of keeping an earlier choice.
      lsdyset(c, o.w, 0.0);
      // The answer is copied by count: a full eight-letter word such as "accurate" leaves no room
      // for a terminator.
      inputerrtext(o.msg2 != nullptr ? o.msg + std::string(answer, 8) + o.msg2
                                     : " error - " + std::string(answer, 8) + o.msg);
      return failed;
    }
    case Lsdykind::list:
    case Lsdykind::pairs: {
      // Staged, so that a list cut short leaves the words of the pairs it
      // did not reach as they were.
      std::array<double, 48> vals{};
      // A row that allows more than 48 values is cut to the staging array, so readlist cannot
      // write past it.
      const hxint max = std::min<hxint>(static_cast<hxint>(o.a), vals.size());
      hxint k = 0, status = 0;
      readlist(o.prompt, vals.data(), max, k, status);
      const bool end = ends(m.lists, status);
      if (end && !f.listkeeps) return false;
      // Pairs leave every other word free for the partner list: from word 21, values 0 to 3 go to
      // 21, 23, 29 and 31. Words past the k values keep their contents.
      for (hxint i = 0; i < k; ++i)
        lsdyset(c, o.kind == Lsdykind::pairs ? pairword(o.w, i) : o.w + i, vals[static_cast<std::size_t>(i)]);
      // Reached by a cut list only in families that keep its values; count, variant and length are
      // then left alone.
      if (end) return false;
      if (o.count > 0) lsdyset(c, o.count, static_cast<double>(k));
      if (o.model > 0) setmatint(c.mat, Matint::model, o.model);
      lsdylistwarn(m, c, k, f.listword != 0 ? f.listword : static_cast<hxint>(Matreal::listlen));
      return true;
    }
    case Lsdykind::angles: {
      // A list cut short keeps the angles of an earlier one.
      std::array<double, 400> vals{};
      hxint k = 0, status = 0;
      readlist(o.prompt, vals.data(), vals.size(), k, status);
      if (status != 0) return false;
      // The whole array is replaced, so places past k become 0.0. An empty list sets nangles to 0
      // and leaves the position word as it was.
      c.angles = vals;
      c.nangles = k;
      // The command appends them right after the words the array holds now.
      if (k >= 1) lsdyset(c, static_cast<hxint>(Matreal::anglepos), static_cast<double>(walen(wa::shmatang)));
      return true;
    }
    case Lsdykind::hook:
      // A hook row in a model without a hook ends the reader.
      return m.hook != nullptr && m.hook(m, word, c) == Lsdystep::next;
  }
  return false;
}

// Row order decides between rows that share a key. The result points into the given table, null
// when no row fits.
const Lsdyopt* lsdyfind(std::span<const Lsdyopt> opts, const char* word8) {
  const auto own = std::find_if(opts.begin(), opts.end(), [word8](const Lsdyopt& o) { return lsdykeyis(word8, o.key); });
  return own != opts.end() ? &*own : nullptr;
}

// Tries the parts of a key between slashes in turn: for "gab/gba" first "gab", then "gba". Without
// a slash left, substr takes the whole rest.
bool lsdykeyis(const char* word8, const char* key) {
  std::string_view keys(key);
  for (;;) {
    const std::size_t slash = keys.find('/');
    if (wordis(word8, keys.substr(0, slash))) return true;
    if (slash == std::string_view::npos) return false;
    keys.remove_prefix(slash + 1);
  }
}

double lsdyget(const Lsdyctx& c, hxint k) { return matreal(c.mat, static_cast<Matreal>(k)); }
void lsdyset(const Lsdyctx& c, hxint k, double v) { setmatreal(c.mat, static_cast<Matreal>(k), v); }

// hi is the highest option allowed. A refused number ends the reader before word 45 changes;
// option 3 also sets the angle position to -1.0, the mark for no angles.
Lsdystep lsdyaxesoption(Lsdyctx& c, hxint hi) {
  hxint v = 0;
  if (!readintval(" material axes option:", v)) return Lsdystep::ended;
  if (v < 0 || v > hi) {
    inputerrtext(" error - invalid option");
    return Lsdystep::ended;
  }
  lsdyset(c, 45, static_cast<double>(v));
  if (v == 3) lsdyset(c, static_cast<hxint>(Matreal::anglepos), -1.0);
  return Lsdystep::next;
}

void lsdylistwarn(const Lsdymodel& m, Lsdyctx& c, hxint k, hxint lenword) {
  if (!lsdyrules(m).listlen) return;
  // Plain models skip the messages but still take part in the length count below.
  if (m.lists != Lsdylists::plain) {
    const std::string line = std::string(m.lists == Lsdylists::warned2 ? " warning  in" : " warning   in") +
                             " LS-DYNA material number " + fmti(c.mat, 8);
    if (k < 2) {
      putmsgtext(" warning - curve requires at least 2 points");
      putmsgtext(line);
    }
    if (c.longest > 0 && k != c.longest) {
      putmsgtext(" warning - curves are of different lengths");
      putmsgtext(line);
    }
  }
  c.longest = std::max(c.longest, k);
  // With listgrows a word still holding 8 stays 8 when the new lists have 5 values; without it the
  // word becomes 5.
  const double held = lsdyrules(m).listgrows ? lsdyget(c, lenword) : 0.0;
  lsdyset(c, lenword, std::max(held, static_cast<double>(c.longest)));
}

void lsdybegin(const Lsdymodel& m, Lsdyctx& c) {
  const Matfamily& f = lsdyrules(m);
  // A material without a title line still gets its start values, which must come before the loop
  // so that options can override them.
  if (char* t = (f.titleline != nullptr ? f.titleline : mattitleline)(c.mat); t != nullptr) titleput(t, m.title);
  for (const Lsdystart& s : m.start) lsdyset(c, s.w, s.v);
}

// Returns true only for a closing ";". The model's own rows are tried before the common commands,
// so a row hides a common command of the same name.
bool lsdyloop(const Lsdymodel& m, std::span<const Lsdyopt> opts, Lsdyctx& c) {
  const Matfamily& f = lsdyrules(m);
  for (;;) {
    char next[8];
    if (readword(f.prompt, next) != Status::ok) return false;
    // With ownword set, the command word is recorded only once no row of the model has taken it.
    if (!f.ownword) setmatcmdword(next);
    // The first row that names the word takes it.
    if (const Lsdyopt* own = lsdyfind(opts, next); own != nullptr) {
      if (!lsdytake(m, *own, next, c)) return false;
      continue;
    }
    setmatcmdword(next);
    if (wordis(next, ";")) {
      // Runs only on a proper close; a reader that ends early skips it.
      if (m.atsemi != nullptr) m.atsemi(c);
      return true;
    }
    hxint done = 0;
    if (f.common != nullptr) f.common(m, c, done);
    else lsdymatcom(done);
    if (done == 1) return false;
  }
}

// A model's own reader replaces the whole sequence, so it has to call lsdybegin and lsdyloop
// itself.
void lsdyrun(const Lsdymodel& m, Lsdyctx& c) {
  if (m.reader != nullptr) return m.reader(m, c);
  lsdybegin(m, c);
  (void)lsdyloop(m, m.opts, c);
}

// Asks the families in the listed order and returns null for a type that none of them has, which
// the caller must check.
const Lsdymodel* lsdymodel(hxint type) {
  for (auto family : {lsdyelastic, lsdyplastic, lsdyhydro, lsdysoil, lsdyortho, lsdyrigid, lsdymodels29,
                       lsdymodels41, lsdymodels60, lsdymodels69, lsdymodels78, lsdymodels90})
    for (const Lsdymodel& m : family())
      if (m.type == type) return &m;
  return nullptr;
}

}  // namespace hx
