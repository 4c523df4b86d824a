// The ANSYS material command: see ansymat.h.
//
// Record words (reals): 1 the material number, 2 the element type, block j
// at 5j-2 to 5j+2 (a list: 5j its count, 5j-1 its position in ansystemp),
// 213 + n element option n (0 to 24; the reference temperature, thickness,
// permeability, hardening and rate words are options 0, 14, 15 and 18-24).
#include "analysis/materials/ansymat.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The block number j fixes both where a property lives in the record (words 5j-2 to 5j+2) and
// which row, j-1, of the list buffer it uses. The plain word takes up to five coefficients, the
// list word a table; both prompt with the same label.
struct Property {
  hxint block;
  const char* word;
  const char* listword;
  const char* label;
};
// Blocks 23 to 25 belong to no property.
constexpr Property properties[] = {
    {1, "ex", "exl", "Youngs Modulus (x)"},
    {2, "ey", "eyl", "Youngs Modulus (y)"},
    {3, "ez", "ezl", "Youngs Modulus (z)"},
    {4, "alpx", "alpxl", "Thermal Expansion Coeff. (x)"},
    {5, "alpy", "alpyl", "Thermal Expansion Coeff. (y)"},
    {6, "alpz", "alpzl", "Thermal Expansion Coeff. (z)"},
    {7, "nuxy", "nuxyl", "Poisson's Ratio (xy)"},
    {8, "nuyz", "nuyzl", "Poisson's Ratio (yz)"},
    {9, "nuxz", "nuxzl", "Poisson's Ratio (xz)"},
    {10, "prxy", "prxyl", "Poisson's Ratio (xy)"},
    {11, "pryz", "pryzl", "Poisson's Ratio (yz)"},
    {12, "prxz", "prxzl", "Poisson's Ratio (xz)"},
    {13, "gxy", "gxyl", "Shear Modulus (xy)"},
    {14, "gyz", "gyzl", "Shear Modulus (yz)"},
    {15, "gxz", "gxzl", "Shear Modulus (xz)"},
    {16, "dens", "densl", "Density:"},
    {17, "mu", "mul", "Coeff. of Friction:"},
    {18, "damp", "dampl", "[K] Matrix Multiplier for damping:"},
    {19, "kxx", "kxxl", "Thermal Conductivity (x)"},
    {20, "kyy", "kyyl", "Thermal Conductivity (y)"},
    {21, "kzz", "kzzl", "Thermal Conductivity (z)"},
    {22, "ch", "chl", "Specific Heat:"},
    {26, "rsvx", "rsvxl", "Electrical Resistivity (x)"},
    {27, "rsvy", "rsvyl", "Electrical Resistivity (y)"},
    {28, "rsvz", "rsvzl", "Electrical Resistivity (z)"},
    {29, "qrate", "qratel", "Heat Generation Rate"},
    {30, "visc", "viscl", "Viscosity:"},
    {31, "sonc", "soncl", "Sonic Velocity"},
    {32, "perx", "perxl", "Electric Relative x-Permeabilities"},
    {33, "pery", "peryl", "Electric Relative y-Permeabilities"},
    {34, "perz", "perzl", "Electric Relative z-Permeabilities"},
    {35, "murx", "murxl", "Magnetic Relative x-Permeabilities"},
    {36, "mury", "muryl", "Magnetic Relative y-Permeabilities"},
    {37, "murz", "murzl", "Magnetic Relative z-Permeabilities"},
    {38, "mgxx", "mgxxl", "Magnetic Coercive x-Forces"},
    {39, "mgyy", "mgyyl", "Magnetic Coercive y-Forces"},
    {40, "mgzz", "mgzzl", "Magnetic Coercive z-Forces"},
    {41, "lsst", "lsstl", "Dielectric Loss Tangent"},
    {42, "enth", "enthl", "Enthalpy:"}};

constexpr hxint optionbase = 213;  // element option n is word 213 + n
constexpr hxint optionmax = 24;    // the last option within the record (word 237)

// The material's record words.
struct Record {
  // One-based, as are the words k: word k of material m lies at matparamwords * (m - 1) + k.
  hxint m;
  void set(hxint k, double v) const { wasetreal(wa::matparams, matparamwords * (m - 1) + k, v); }
  double get(hxint k) const { return wareal(wa::matparams, matparamwords * (m - 1) + k); }
};

bool isdigit09(char c) { return c >= '0' && c <= '9'; }

const char* badoption = " error - bad ANSYS element option";

// One value into record word k; false when the command ends.
bool value(const Record& r, const char* prompt, hxint k) {
  // The record is written only after a good read, so a failed one leaves word k as it was.
  double v = 0.0;
  if (!readrealval(prompt, v)) return false;
  r.set(k, v);
  return true;
}

// The property loop: how it ended, with the text of the error that ended
// it, which the caller reports after the lists are collected (the report
// may end the run).
enum class Propend { done, abandoned, error };
// Each answer goes into the record as soon as it is read, so what was entered before an error or
// an early end stays there. Lists are the exception: their values wait in the buffer until
// collectlists copies them.
Propend ansyprops(const Record& r, hxint eltype, std::string& error) {
  r.set(1, static_cast<double>(r.m));
  r.set(2, static_cast<double>(eltype));
  // The sums start at zero with each command, so the first letter given replaces whatever words
  // 220 or 221 held.
  hxint koq[2] = {0, 0};  // element options 7 and 8 of element type 44, by letters
  auto fail = [&](const char* text) {
    error = text;
    return Propend::error;
  };
  for (;;) {
    char w[8];
    if (readword(" parameter or ; :", w) != Status::ok) return Propend::abandoned;
    setmatcmdword(w);
    if (wordis(w, ";")) return Propend::done;
    const Property* p = nullptr;
    bool list = false;
    for (const Property& q : properties) {
      if (wordis(w, q.word)) p = &q;
      else if (wordis(w, q.listword)) p = &q, list = true;
      if (p != nullptr) break;
    }
    if (p != nullptr) {
      const hxint j = p->block;
      hxint n = 0, st = 0;
      if (list) {
        // The values land directly in the block's buffer row. If the command ends here, the count
        // is not written, so this list is not entered for collection.
        readlist(p->label, analysis::ansylists.value[j - 1], ansylistmax, n, st);
        if (st == 1) return Propend::abandoned;
        r.set(5 * j, static_cast<double>(n));
      } else {
        double v[5];
        readlist(p->label, v, 5, n, st);
        // Coefficients are stored before the status is tested, so those read ahead of an early end
        // are kept. Block 1 fills words 3 to 7, and block 42 ends at 212, just below option 0 at
        // 213. With fewer than five, the remaining words are left alone.
        for (hxint k = 0; k < n; ++k) r.set(5 * j - 2 + k, v[k]);
        if (st == 1) return Propend::abandoned;
      }
      continue;
    }
    if (wordis(w, "muzero")) {
      if (!value(r, " Absolute Permeability:", 228)) return Propend::abandoned;
    } else if (wordis(w, "reft")) {
      if (!value(r, " Reference Temperature:", 213)) return Propend::abandoned;
    } else if (wordis(w, "dth")) {
      // This test must precede the general "ko" branch, which would refuse the "q" as a non-digit;
      // that is what happens to these words for other element types.
      if (!value(r, " Default Shell Thickness:", 227)) return Propend::abandoned;
    } else if (eltype == 44 && (std::memcmp(w, "koq7", 4) == 0 || std::memcmp(w, "koq8", 4) == 0)) {
      if (w[4] < 'a' || w[4] > 'f') return fail(badoption);
      const int k = w[3] == '7' ? 0 : 1;
      hxint add = 1;
      // Each letter owns one decimal digit: "a" adds 1, "b" 10, up to "f" with 100000. So koq7a
      // followed by koq7c leaves 101 in word 220.
      for (char c = 'a'; c < w[4]; ++c) add *= 10;
      koq[k] += add;
      r.set(k == 0 ? 220 : 221, static_cast<double>(koq[k]));
    } else if (w[0] == 'k' && w[1] == 'o') {
      // One or two digits are accepted: "ko7" gives 7 and so word 220, "ko12" gives 12 and word
      // 225. A blank in the fourth character marks the one-digit form.
      if (!isdigit09(w[2]) || !(w[3] == ' ' || isdigit09(w[3]))) return fail(badoption);
      const hxint n = w[3] == ' ' ? w[2] - '0' : 10 * (w[2] - '0') + (w[3] - '0');
      // Options above 24 would lie past the record's words.
      if (n > optionmax) return fail(badoption);
      hxint v = 0;
      if (!readintval("option number:", v)) return Propend::abandoned;
      r.set(optionbase + n, static_cast<double>(v));
    } else if (wordin(w, {"bkin", "biso", "nliso"})) {
      const bool nl = wordis(w, "nliso");
      // Word 231 tells how to read the words after it: 233 is the tangent modulus for codes 1 and
      // 6, but R0 for code 7.
      r.set(231, wordis(w, "bkin") ? 1.0 : nl ? 7.0 : 6.0);
      if (!value(r, " yield stress:", 232)) return Propend::abandoned;
      if (nl) {
        if (!value(r, " R0:", 233) || !value(r, " s:", 234) || !value(r, " b:", 235)) return Propend::abandoned;
      } else if (!value(r, " tangent modulus:", 233)) {
        return Propend::abandoned;
      }
      char e[8];
      // The hardening group takes its own ";", which does not end the command; the property loop
      // goes on and needs another.
      if (readword(" ; :", e) != Status::ok) return Propend::abandoned;
      if (!wordis(e, ";")) return fail(badoption);
    } else if (wordis(w, "rate")) {
      if (!value(r, " strain rate hardening:", 236) || !value(r, " viscosity:", 237)) return Propend::abandoned;
    } else {
      return fail(" error - illegal ANSYS material/element option");
    }
  }
}

// The lists this command counted go to ansystemp, block after block.
void collectlists(const Record& r) {
  // Counting first lets the work array be extended once for all lists, before any copying.
  hxint total = 0;
  hxint count[ansyblocks + 1] = {};
  for (hxint j = 1; j <= ansyblocks; ++j) {
    // A position that is already set marks a block collected earlier. The test also passes over
    // coefficient blocks: ex with three coefficients fills words 3 to 5, and word 4 being set
    // keeps the third coefficient from being taken for a count.
    if (r.get(5 * j - 1) > unsetreal || !(r.get(5 * j) > 0.0)) continue;
    // Adding 0.5 rounds the stored real to the nearest integer, and the limit keeps the copy
    // within the buffer row.
    count[j] = std::min(static_cast<hxint>(r.get(5 * j) + 0.5), ansylistmax);
    total += count[j];
  }
  if (total <= 0) return;
  // The stored position is the offset before a list's first value. With 200 words in use, lists of
  // 3 and 5 get positions 200 and 203 and occupy 201 to 203 and 204 to 208.
  hxint l = walen(wa::ansystemp);
  waensure(wa::ansystemp, l + total);
  for (hxint j = 1; j <= ansyblocks; ++j) {
    if (count[j] == 0) continue;
    for (hxint k = 0; k < count[j]; ++k) wasetreal(wa::ansystemp, l + 1 + k, ansylists.value[j - 1][k]);
    r.set(5 * j - 1, static_cast<double>(l));
    l += count[j];
  }
}

}  // namespace

hxint ansyeltype(const char* w) {
  if (std::memcmp(w, "stif", 4) != 0) return 0;
  if (w[4] < '1' || w[4] > '9') return -1;
  hxint n = w[4] - '0';
  // "stif45" yields 4, then 45, and returns at the blank; "stif4x" gives -1.
  for (int i = 5; i <= 6; ++i) {
    if (w[i] == ' ') return n;
    if (!isdigit09(w[i])) return -1;
    n = 10 * n + (w[i] - '0');
  }
  return n;
}

void ansymats() {
  hxint m = 0;
  if (!matreadnumber(" Material Number:", m)) return;
  char w[8];
  if (readword(" User Element Type:", w) != Status::ok) return;
  const hxint eltype = ansyeltype(w);
  // Refusing the type before matopen leaves the material untouched. Zero passes and is stored as
  // the type.
  if (eltype < 0) return inputerrtext(" error - illegal element type");
  matopen(m);
  const Record r{m};
  std::string error;
  const Propend end = ansyprops(r, eltype, error);
  // Runs after an abandoned command too, so lists completed before the end are still collected.
  collectlists(r);
  if (end == Propend::error) inputerrtext(error);
}

void matansys(const char* word, hxint& found, hxint) {
  // The word counts as found even when the command then stops early or reports an error.
  found = wordis(word, "ansymats") ? 1 : 0;
  if (found == 1) ansymats();
}

void ansymatreset() { analysis::ansylists = Ansylists{}; }

}  // namespace hx
