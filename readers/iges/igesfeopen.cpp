// The OPEN of the IGES finite-element reader: the file name and the part
// options ("mate", "mt", "rigid", "cond", "ndcons", "maplabel", "ptmass"),
// the label materials of "maplabel". See igesfe.h.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partopts.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/readframe.h"
#include "readers/iges/igesfe.h"

namespace hx {

namespace {

// The writable side of the options; readers that include igesfe.h otherwise see the same object
// through the const reference igesopts.
Igesopts& opts() { return readers::igesopts; }

void error(std::string_view text) {
  putmsgtext(text);
  inputerr(1);
}

// A material number of an option: false at the end of the input; ok false
// after the message of one below 0.
bool matnumber(std::string_view prompt, hxint& v, bool& ok) {
  // The number is read in both forms, but only the integer one is used.
  double r = 0.0;
  hxint i = 0;
  if (readreal(prompt, r, i) != Status::ok) return false;
  // Zero is legal: as an option it makes the READ skip that kind of element. On a negative number
  // v keeps its earlier value.
  ok = i >= 0;
  if (!ok) error(" error - illegal material number");
  else v = i;
  // True means only that the input went on, so the caller must test ok before relying on v.
  return true;
}

// "mt": a kind word and its material, again and again; a word that is no
// kind word is left for the option loop.
Rdtook kinds() {
  // Each row ties a word to its prompt and, through a member pointer, to the option it sets, so
  // one loop serves all the kinds.
  static constexpr struct {
    const char* word;
    const char* prompt;
    hxint Igesopts::*mat;
  } table[] = {{"beams", " Beam material number:", &Igesopts::beammat},
               {"lshells", " Linear shell material number:", &Igesopts::lshellmat},
               {"qshells", " Quadratic shell material number:", &Igesopts::qshellmat},
               {"lbricks", " Linear brick material number:", &Igesopts::lbrickmat},
               {"qbricks", " Quadratic brick material number:", &Igesopts::qbrickmat},
               {"springs", " Spring material number:", &Igesopts::springmat},
               {"dampers", " Damper material number:", &Igesopts::dampermat}};
  for (;;) {
    char w[8];
    hxint kind = 0;
    // The word is peeked at first and read only once a row matches, since a word consumed here
    // would be lost to the option loop.
    if (peekword(" Material type part:", w, kind) != Status::ok) return Rdtook::failed;
    const auto* row = std::find_if(std::begin(table), std::end(table), [&](const auto& t) { return wordis(w, t.word); });
    if (kind != 3 || row == std::end(table)) return Rdtook::yes;
    if (readword(" Material type part:", w) != Status::ok) return Rdtook::failed;
    bool ok = true;
    if (!matnumber(row->prompt, opts().*(row->mat), ok)) return Rdtook::failed;
    // An illegal number ends the list, but the materials set before it stay.
    if (!ok) return Rdtook::yes;
  }
}

// "on" or "off" into flag.
Rdtook onoff(std::string_view prompt, bool& flag) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return Rdtook::failed;
  if (wordis(w, "on")) flag = true;
  else if (wordis(w, "off")) flag = false;
  else error(" error - illegal response");
  // Any other word gives the message and leaves flag as it was; the result is still yes, since the
  // option itself was recognised.
  return Rdtook::yes;
}

// "ndcons": the load cases whose nodal loads are taken.
Rdtook loadcases() {
  hxint list[79] = {}, count = 0, st = 0;
  readlist2("load case number", list, 79, count, st);
  if (st != 0) return Rdtook::failed;
  Igesopts& o = opts();
  // A new list replaces the earlier one instead of adding to it.
  o.lcset.reset();
  o.lcmax = 0;
  hxint ignored = 0;
  for (hxint k = 0; k < count; ++k) {
    const hxint n = list[k];
    // For the list 3, 0, 6000 the last two are ignored: bit 2 is set, lcmax becomes 3, ignored 2
    // and lccount 3. The check must come before the set, which throws for a position outside the
    // bitset.
    if (n <= 0 || n > igeslcmax) {
      // Only the first ten bad entries get a message of their own; the total follows after the
      // loop.
      if (ignored < 10)
        putmsgtext(n <= 0 ? " warning - illegal load case number " + fmti(n, 10) + " entry ignored"
                          : " warning - load case number exceeds maximum " + fmti(n, 10) + " entry ignored");
      ++ignored;
      continue;
    }
    o.lcset.set(static_cast<std::size_t>(n - 1));
    o.lcmax = std::max(o.lcmax, n);
  }
  if (ignored > 0) putmsgtext(" warning - " + fmti(ignored, 10) + " load case numbers ignored");
  // Ignored and repeated entries are counted too. The nodal conditions of the READ only compare
  // this with zero.
  o.lccount = count;
  // This also holds for an empty list, 0 of 0. A zero lccount alone would mean that every load
  // case is taken, so cond must be switched off as well.
  if (ignored == count) {
    putmsgtext(" warning - no load case numbers left, nodal loads skipped");
    o.lccount = 0;
    o.cond = false;
  }
  return Rdtook::yes;
}

// The first 32 characters of an 80-character name, packed 8 to a word in 8
// words (the last four zero); a longer text is said to be cut.
void pack32(const char name[80], hxint words[8]) {
  hxint n = 80;
  while (n > 0 && name[n - 1] == ' ') --n;
  if (n > 32) putmsgtext(" warning - only the first 32 characters of " + std::string(name, static_cast<std::size_t>(n)) + " are kept");
  // labelmatfind compares all 8 words, so the unused ones must be zero for equal labels to match.
  std::fill(words, words + 8, 0);
  packtext(name, std::min<hxint>(n, 32), words, 8);
}

// "maplabel": labels of the file tied to materials of a section file, one
// label material each.
Rdtook labels() {
  for (;;) {
    char label[80], file[80], id[80];
    Status st = Status::ok;
    const bool end = peekterm(" next label or ;:", st);
    if (st != Status::ok) return Rdtook::failed;
    // The terminator was only peeked at, so it is read here to leave the input behind it.
    if (end) {
      char w[8];
      return readword(" next label or ;:", w) == Status::ok ? Rdtook::yes : Rdtook::failed;
    }
    if (readname(" next label or ;:", label) != Status::ok) return Rdtook::failed;
    if (readname(" file name:", file) != Status::ok || readname(" material id:", id) != Status::ok)
      return Rdtook::failed;
    hxint w[3][8];
    pack32(label, w[0]);
    pack32(file, w[1]);
    pack32(id, w[2]);
    // A label given again reuses its material, whose file name and id are then overwritten.
    hxint m = labelmatfind(w[0]);
    if (m == 0) {
      // The first number past the header table: with three materials stored, m is 4.
      m = walen(wa::matheader) / matheaderwords + 1;
      if (!raisemaxmatno(m)) {
        error(matnumbertoolarge);
        continue;
      }
      // Both records start from zero, so words not set below hold no leftovers.
      for (hxint k = 1; k <= matheaderwords; ++k) setmatint(m, static_cast<Matint>(k), 0);
      for (hxint k = 1; k <= matparamwords; ++k) setmatreal(m, static_cast<Matreal>(k), 0.0);
    }
    setmatint(m, Matint::elclass, matclass::beam);
    setmatint(m, Matint::model, igeslabel::model);
    setmatint(m, Matint::origin, igeslabel::origin);
    setmatreal(m, static_cast<Matreal>(igeslabel::values), unsetreal);
    // The blocks adjoin without overlapping: label in words 51 to 58, file in 59 to 66, id in 67
    // to 74. They are stored as integers in the real parameter table, and labelmatfind reads them
    // back the same way.
    const hxint at[3] = {igeslabel::label, igeslabel::file, igeslabel::id};
    for (int t = 0; t < 3; ++t)
      for (int k = 0; k < 8; ++k) wasetint(wa::matparams, matrealpos(m, static_cast<Matreal>(at[t] + k)), w[t][k]);
  }
}

// The answer no means the word is none of these options; failed means the input could not be read.
Rdtook option(Wordview w) {
  Igesopts& o = opts();
  if (wordis(w, "mate")) {
    hxint m = 0;
    bool ok = true;
    if (!matnumber(" file material number:", m, ok)) return Rdtook::failed;
    // All seven kinds are overwritten, so "mt" must follow "mate" to give one kind a different
    // material.
    if (ok)
      for (hxint Igesopts::*k : {&Igesopts::beammat, &Igesopts::lshellmat, &Igesopts::qshellmat, &Igesopts::lbrickmat,
                                 &Igesopts::qbrickmat, &Igesopts::springmat, &Igesopts::dampermat})
        o.*k = m;
    return Rdtook::yes;
  }
  if (wordis(w, "mt")) return kinds();
  if (wordis(w, "rigid")) return onoff(" Rigid beam on or off:", o.rigid);
  if (wordis(w, "cond")) return onoff(" Nodal conditions:", o.cond);
  if (wordis(w, "ndcons")) return loadcases();
  if (wordis(w, "maplabel")) return labels();
  if (wordis(w, "ptmass")) {
    double r = 0.0;
    hxint i = 0;
    if (readreal(" Point mass:", r, i) != Status::ok) return Rdtook::failed;
    // Zero is accepted and makes the READ skip point masses, which it takes only for a mass above
    // 0.
    if (r < 0.0) error(" error - illegal point mass");
    else o.ptmass = r;
    return Rdtook::yes;
  }
  return Rdtook::no;
}

}  // namespace

hxint labelmatfind(const hxint label[8]) {
  // The shorter of the two tables sets the limit, since each material tested may be read in both.
  // The lowest matching number is returned.
  const hxint n = std::min(walen(wa::matheader) / matheaderwords, walen(wa::matparams) / matparamwords);
  for (hxint m = 1; m <= n; ++m) {
    if (matint(m, Matint::model) != igeslabel::model || matint(m, Matint::origin) != igeslabel::origin) continue;
    bool same = true;
    for (int k = 0; k < 8 && same; ++k)
      same = waint(wa::matparams, matrealpos(m, static_cast<Matreal>(igeslabel::label + k))) == label[k];
    if (same) return m;
  }
  return 0;
}

void rdigesopen(hxint& status) {
  Igesopts& o = opts();
  // Options of an earlier part must not carry over, so the defaults come back before the part
  // material is spread over the kinds and the option loop runs.
  o = Igesopts{};
  const hxint pm = repopts.partmat;
  for (hxint Igesopts::*k : {&Igesopts::beammat, &Igesopts::lshellmat, &Igesopts::qshellmat, &Igesopts::lbrickmat,
                             &Igesopts::qbrickmat, &Igesopts::springmat, &Igesopts::dampermat})
    o.*k = pm;
  // The file is one "igesfile" has read: the reader opens none.
  rdopen({" IGES file name:", " Part property specification:", " error - illegal IGES file part command",
          " error - igesfile has read no IGES file named", igesfeloaded},
         o.name, nullptr, status, option);
}

void igesfereset() { readers::igesopts = Igesopts{}; }

}  // namespace hx
