// The beam section definitions of "bsd": see featdefs.h.
#include "merge/featdefs.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr hxint bsdwords = 110;
constexpr double unset = -3.16e18, noblock = -1.51;

struct Section {
  hxint n;
  double get(hxint w) const { return wareal(wa::beamxsect, bsdwords * (n - 1) + w); }
  void set(hxint w, double v) const { wasetreal(wa::beamxsect, bsdwords * (n - 1) + w, v); }
};

// An option that stores the real it reads into one word or a pair.
struct Option {
  std::string_view word, prompt;
  hxint w1, w2;  // w2 0: one word
  int check;     // 1 not negative (a thickness), 2 rounded to a whole number
};

constexpr Option thicknesses[] = {
    {"sthi", " thickness in y-direction:", 1, 2, 1},
    {"sthi1", " first thickness in y-direction:", 1, 0, 1},
    {"sthi2", " second thickness in y-direction:", 2, 0, 1},
    {"tthi", " thickness in z-direction:", 3, 4, 1},
    {"tthi1", " first thickness in z-direction:", 3, 0, 1},
    {"tthi2", " second thickness in z-direction:", 4, 0, 1},
};
constexpr Option common[] = {
    {"carea", " cross sectional area:", 32, 33, 0},
    {"vold", " volume:", 32, 33, 0},
    {"iss", " s-Moment of inertia:", 24, 25, 0},
    {"lump", " Lumped (Geometric) Inertia:", 24, 25, 0},
    {"itt", " t-Moment of inertia:", 26, 27, 0},
    {"cablcid", " Local Coordinate ID:", 26, 27, 2},
    {"irr", " Torsional Moment of inertia:", 28, 29, 0},
    {"cabarea", " Cable Area:", 28, 29, 0},
    {"sarea", " Shear area:", 37, 38, 0},
    {"caboff", " Cable Offset:", 37, 38, 0},
    {"ldp", " longitudinal displacement:", 19, 0, 0},
};
constexpr Option lsdrefs[] = {
    {"sref", " s-reference location:", 52, 54, 0},
    {"tref", " t-reference location:", 53, 55, 0},
};

// The kind keywords whose option loops are not built.
constexpr std::string_view kinds[] = {"cstype", "ban4",   "ban8",   "ban10",  "ban24",  "ban33",
                                      "ban44",  "marc13", "marc14", "marc25", "marc76", "marc79",
                                      "marc31", "marc52", "marc98", "bna1",   "bna2",   "bna3",
                                      "bna4",   "bna5",   "bna6",   "bna7",   "bna8",   "bna9"};

enum class Took { no, yes, end };

// The option of the table that w names, its value read and stored: no when
// w names none, end when the command ends (the input ended, or an error).
template <std::size_t N>
Took option(const Section& s, const char* w, const Option (&table)[N]) {
  for (const Option& o : table) {
    if (!wordis(w, o.word)) continue;
    double v = 0.0;
    if (!readrealval(o.prompt, v)) return Took::end;
    if (o.check == 1 && v < 0.0) {
      inputerrtext(" error - beam thickness must be positive");
      return Took::end;
    }
    if (o.check == 2) v = std::round(v);
    s.set(o.w1, v);
    if (o.w2 != 0) s.set(o.w2, v);
    return Took::yes;
  }
  return Took::no;
}

// The end of the command by ";": the release flags of both ends (none is
// given by the common options) replace the earlier ones.
void finish(const Section& s) {
  s.set(11, 0.0);
  s.set(12, 0.0);
}

// The LS-DYNA standard section, its dimensions and its own options.
void lsdsection(const Section& s) {
  hxint t = 0;
  if (!readintval(" cross section type:", t)) return;
  if (t < 1 || t > 7) {
    inputerrtext(" error - illegal LSDYNA beam cross section type");
    return;
  }
  s.set(57, static_cast<double>(23 + t));
  double v = 0.0;
  if (!readrealval(" Flange width, W:", v)) return;
  s.set(80, v);
  s.set(81, v);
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
    if (wordis(w, ";")) return finish(s);
    Took k = option(s, w, lsdrefs);
    if (k == Took::no) k = option(s, w, thicknesses);
    if (k == Took::end) return;
    if (k == Took::no) {
      inputerrtext(" error - illegal LSDYNA beam cross section type");
      return;
    }
  }
}

}  // namespace

void bsdcmd(hxint n) {
  if (n < 1 || bsdwords * n > walen(wa::beamxsect)) return;
  const Section s{n};
  if (s.get(20) == unset) s.set(20, 0.0);
  if (s.get(21) == unset) s.set(21, noblock);
  if (s.get(22) == unset) s.set(22, 0.0);
  if (s.get(23) == unset) s.set(23, noblock);
  if (s.get(57) == noblock) s.set(57, 0.0);
  for (const hxint w : {70, 71, 72, 99, 100})
    if (s.get(w) == unset) s.set(w, 0.0);
  for (;;) {
    char w[8];
    if (readword(" beam section option:", w) != Status::ok) return;
    if (wordis(w, ";")) return finish(s);
    if (wordis(w, "lsd")) return lsdsection(s);
    for (const std::string_view k : kinds)
      if (wordis(w, k)) {
        putmsgtext(" error - beam sections of the kind \"" + std::string(k) + "\" are not built yet");
        skiptosemi();
        return;
      }
    Took t = option(s, w, thicknesses);
    if (t == Took::no) t = option(s, w, common);
    if (t == Took::end) return;
    if (t == Took::no) {
      inputerrtext(" error - illegal beam section property option");
      return;
    }
  }
}

}  // namespace hx
