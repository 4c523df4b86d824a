// The DYNA3D equations of state: the readers of forms 1 to 9, 11, 13 and
// 14, their words 71 to 115 of the material's record, the curves of form
// 11 in work array eosdata, the titles in the equation-of-state table.
#include <array>
#include <vector>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/materials/mattable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// Equations of state are described here as tables of keywords, each row tying a keyword to its
// prompt and to the word of the material's record that takes the value. eosstep looks a form up by
// number through dynaeosmodel and hands it to lsdyrun, and a word the form does not know goes to
// dynacommon. The forms reuse the same record words, so a stored value has meaning only together
// with the form number kept in Matint::eos. Form 11 alone needs code of its own: its hook appends
// curves to eosdata and leaves their size and place in the record.
const Matfamily dynaeosfamily{.prompt = " parameter or ; :",
                              .ownword = false,
                              .failends = false,
                              .listlen = false,
                              .listkeeps = true,
                              .common = dynacommon,
                              .titleline = eostitleline,
                              .titlemax = eostitlemax};

namespace {

namespace R = lsdyrow;

// Used twice: as form 1 by itself and as the first nine rows of form 6, so a change here reaches
// both.
constexpr Lsdyopt polynomial[] = {
    {"c0", " Pressure Constant:", 71},
    {"c1", " Linear Compression Coefficient:", 72},
    {"c2", " Quadratic Compression Coefficient:", 73},
    {"c3", " Cubic Compression Coefficient:", 74},
    {"c4", " First Energy Coefficient:", 75},
    {"c5", " Second Energy Coefficient:", 76},
    {"c6", " Third Energy Coefficient:", 77},
    {"e0", " Initial Internal Energy:", 78},
    {"v0", " Initial Relative Volume:", 79},
};
// The load curve takes word 80, the first one free after the polynomial's 71 to 79.
constexpr auto deposition = lsdyjoin(std::to_array(polynomial), std::to_array<Lsdyopt>({
                                                                     {"lc", " Energy Deposition Load Curve:", 80},
                                                                 }));

// A slash separates the accepted spellings of one keyword. The initial energy and volume stand at
// 76 and 77 here but at 78 and 79 in form 1, so their place must be looked up per form.
constexpr Lsdyopt jwl[] = {
    {"a", " A:", 71},
    {"b", " B:", 72},
    {"r1", " R1:", 73},
    {"r2", " R2:", 74},
    {"omeg/omega", " Omega:", 75},
    {"e0", " Initial Internal Energy:", 76},
    {"v0", " Initial Relative Volume:", 77},
};

constexpr Lsdyopt sack[] = {
    {"a1", " A1:", 71},
    {"a2", " A2:", 72},
    {"a3", " A3:", 73},
    {"b1", " B1:", 74},
    {"b2", " B2:", 75},
    {"e0", " Initial Internal Energy:", 76},
    {"v0", " Initial Relative Volume:", 77},
};

constexpr Lsdyopt gruneisen[] = {
    {"vci", " Velocity Curve Intercept:", 71},
    {"s1", " First Slope Coefficient:", 72},
    {"s2", " Second Slope Coefficient:", 73},
    {"s3", " Third Slope Coefficient:", 74},
    {"gamm/gamma", " Gamma:", 75},
    {"sa", " First Order Volume Correction Coefficient:", 76},
    {"e0", " Initial Internal Energy:", 77},
    {"v0", " Initial Relative Volume:", 78},
};

// Form 5: "aIJ" (I 1..7, J 0..3) is word 71 + 4(I - 1) + J, prompted " AIJ:".
struct Coefficient {
  // Sized exactly: three characters and the closing null for the key, five and the null for the
  // prompt.
  char key[4];
  char prompt[6];
};
// Built as a constant ahead of ratio, which is itself evaluated at compile time and takes its keys
// and prompts from this array.
constexpr auto coefficients = [] {
  std::array<Coefficient, 28> c{};
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 4; ++j) {
      const char d1 = static_cast<char>('1' + i), d2 = static_cast<char>('0' + j);
      // The slot is also the distance from word 71. For i = 2 and j = 1 the key is "a31" in slot
      // 9, which ratio maps to word 80.
      c[static_cast<std::size_t>(4 * i + j)] = {{'a', d1, d2, '\0'}, {' ', 'A', d1, d2, ':', '\0'}};
    }
  return c;
}();
// The 34 rows are the 28 generated coefficients, ending with "a73" at word 98, and the six written
// out below, at 99 to 104. A further row needs the array size and the bound of the second loop
// raised together.
constexpr auto ratio = [] {
  std::array<Lsdyopt, 34> rows{};
  for (std::size_t k = 0; k < coefficients.size(); ++k)
    rows[k] = {coefficients[k].key, coefficients[k].prompt, 71 + static_cast<hxint>(k)};
  // "a14" and "a24" have a second digit of 4, outside the generated 0 to 3, so they get words of
  // their own instead of following the formula.
  const Lsdyopt rest[] = {
      {"alph/alpha", " Alpha:", 99},
      {"beta", " Beta:", 100},
      {"a14", " A14:", 101},
      {"a24", " A24:", 102},
      {"e0", " Initial Internal Energy:", 103},
      {"v0", " Initial Relative Volume:", 104},
  };
  for (std::size_t k = 0; k < 6; ++k) rows[28 + k] = rest[k];
  return rows;
}();

// The words are not consecutive: 76 to 78, 84 to 86, 92 to 94 and 99 to 102 have no keyword in
// this form. Each number is a fixed place in the record, so closing the gaps would move values
// away from where they are expected.
constexpr Lsdyopt ignition[] = {
    {"ap", " Ap:", 71},
    {"bp", " Bp:", 72},
    {"r1p", " R1p:", 73},
    {"r2p", " R2p:", 74},
    {"g", " Second  Ignition Coeffient, G:", 75},
    {"wpcp", " WpCp:", 79},
    {"ae", " Ae:", 80},
    {"be", " Be:", 81},
    {"wece", " WeCe:", 82},
    {"r1e", " R1e:", 83},
    {"r2e", " R2e:", 87},
    {"fcri/fcrit", " Critical Friction Reacted:", 88},
    {"i", " First Ignition Coefficient, I:", 89},
    {"h", " Growth Coefficient, H:", 90},
    {"z", " Pressure Exponent, z:", 91},
    {"x", " x:", 95},
    {"y", " Reacted Fraction Exponent, y:", 96},
    {"cp", " Heat Capacity Of Reaction Products:", 97},
    {"ce", " Heat Capacity Of Unreacted HE:", 98},
    {"m", " Product Compression Exponent, m:", 103},
    {"e0/eo", " Initial Energy Of HE Per Unit Volume:", 104},
    {"t0/to", " Initial Temperature (Kelvin):", 105},
};

// Shared keywords do not imply shared words: "m" is word 91 here and 103 in form 7, while "g",
// "cp", "ce" and "t0" agree. This table reaches word 115, the end of the range for equations of
// state.
constexpr Lsdyopt ignition2[] = {
    {"r1", " R1:", 71},
    {"r2", " R2:", 72},
    {"r5", " R5:", 73},
    {"r6", " R6:", 74},
    {"g", " Second  Ignition Coeffient, G:", 75},
    {"r3", " R3:", 79},
    {"r1e", " R1e:", 80},
    {"r2e", " R2e:", 81},
    {"r3e", " R3e:", 82},
    {"r5e", " R5e:", 83},
    {"r6e", " R6e:", 87},
    {"fmaxi", " Ignition Fmax:", 88},
    {"fq", " Fq:", 89},
    {"g1", " G1:", 90},
    {"m", " Product Compression Exponent, m:", 91},
    {"a1", " a1:", 95},
    {"s1", " s1:", 96},
    {"cp", " Heat Capacity Of Reaction Products:", 97},
    {"ce", " Heat Capacity Of Unreacted HE:", 98},
    {"h", " Nu:", 99},
    {"ccrit", " Ccrit:", 103},
    {"qr", " Qr:", 104},
    {"t0/to", " Initial Temperature (Kelvin):", 105},
    {"fcut", " Minimum fraction reacted:", 106},
    {"tolpi", " Tolerance for pressure iteration:", 107},
    {"chi", " Maximum reaction per cycle:", 108},
    {"a2", " a2:", 111},
    {"s2", " s2:", 112},
    {"g2", " G2:", 113},
    {"fmaxr", " Growth Fmax:", 114},
    {"fminr", " Growth Fmin:", 115},
};

// Up to 10 values of a table, each into the next word; the count is not kept.
constexpr Lsdyopt compaction[] = {
    R::list("eps", "Volumetric Strain", 71, 10),
    R::list("pc", "C", 81, 10),
    R::list("t", "Temperature", 91, 10),
    R::list("ku", "Unloading Bulk Modulus", 101, 10),
    {"gamm/gamma", " Gamma:", 111},
    {"e0", " Initial Internal Energy:", 112},
    {"v0", " Initial Relative Volume:", 113},
};
// Without the unloading moduli of form 8, the three single values move down from 111 to 113 to
// words 101 to 103. The third "eps" value still goes to word 73.
constexpr Lsdyopt tabulated[] = {
    R::list("eps", "Volumetric Strain", 71, 10),
    R::list("pc", "C", 81, 10),
    R::list("t", "Temperature", 91, 10),
    {"gamm/gamma", " Gamma:", 101},
    {"e0", " Initial Internal Energy:", 102},
    {"v0", " Initial Relative Volume:", 103},
};

// Form 11's curves: the count of points and where they start in work
// array eosdata (its length before they were appended).
constexpr hxint virgincount = 71, crushedcount = 72, virginstart = 77, crushedstart = 78;

// A curve of (excess compression, pressure) points to ";": gathered here,
// then appended whole; a failed read or a ":" stores nothing of it.
Lsdystep curve(const Lsdymodel&, const char* word, Lsdyctx& c) {
  // The hook rows of form 11 name just two keywords, so whatever is not "virgin" is the crushed
  // curve.
  const bool virgin = wordis(word, "virgin");
  std::vector<double> points;
  for (;;) {
    Status st = Status::ok;
    // The terminator is only looked at here and is read after the loop, where ";" and ":" are told
    // apart.
    if (peekterm(" Excess Compression:", st)) break;
    if (st != Status::ok) return Lsdystep::ended;
    double x = 0.0, p = 0.0;
    // Both values must be read before either is kept, so points holds whole pairs and its size is
    // even.
    if (!readrealval(" Excess Compression:", x) || !readrealval(" Pressure:", p)) return Lsdystep::ended;
    points.push_back(x);
    points.push_back(p);
  }
  char end[8];
  if (readword(" ; :", end) != Status::ok) return Lsdystep::ended;
  if (!wordis(end, ";")) {
    // The word fills eight characters with no closing null, hence the explicit length.
    inputerrtext(" error - " + std::string(end, 8) + " illegal list terminator");
    return Lsdystep::ended;
  }
  // The length has to be taken before the array grows, since it becomes the start recorded for
  // this curve. With 10 words present and three points, n is 6, the values go to words 11 to 16,
  // and the record gets count 3 and start 10, which eospoints(10, 3) reads back.
  const hxint l = walen(wa::eosdata);
  const hxint n = static_cast<hxint>(points.size());
  // An empty list appends nothing but still records a count of 0, which replaces the count of a
  // curve given earlier. A repeated curve is likewise appended anew, and the record then points to
  // the later one.
  if (n > 0) {
    waensure(wa::eosdata, l + n);
    for (hxint k = 0; k < n; ++k) wasetreal(wa::eosdata, l + 1 + k, points[static_cast<std::size_t>(k)]);
  }
  lsdyset(c, virgin ? virgincount : crushedcount, static_cast<double>(n / 2));
  lsdyset(c, virgin ? virginstart : crushedstart, static_cast<double>(l));
  return Lsdystep::next;
}

// The single values occupy words 73 to 76, between the curve counts at 71 and 72 and the curve
// starts at 77 and 78. The two hook rows carry no word because curve stores both of its results
// itself.
constexpr Lsdyopt porecollapse[] = {
    {"mu1", " Excess Compression Before Collapse:", 73},
    {"mu2", " Virgin And Crushed Curve Intersection:", 74},
    {"e0", " Initial Internal Energy:", 75},
    {"mu0", " Initial Excess Compression:", 76},
    R::hook("virgin"),
    R::hook("crushed"),
};

// Each entry names dynaeosfamily, which makes the title keywords write to the equation-of-state
// titles and not to the material's. The numbers skip 10 and 12, so an entry's position does not
// give its form.
const Lsdymodel forms[] = {
    {.type = 1, .title = "equation of state form 1  (Linear Polynomial)", .opts = polynomial, .family = &dynaeosfamily},
    {.type = 2, .title = "equation of state form 2 (JWL High Explosive)", .opts = jwl, .family = &dynaeosfamily},
    {.type = 3, .title = "equation of state form 3 (Sack)", .opts = sack, .family = &dynaeosfamily},
    {.type = 4, .title = "equation of state form 4 (Gruneisen)", .opts = gruneisen, .family = &dynaeosfamily},
    {.type = 5, .title = "equation of state form 5  (Ratio Of Polynomials)", .opts = ratio, .family = &dynaeosfamily},
    {.type = 6,
     .title = "equation of state form 1  (Linear Polynomial With Energy Deposition)",
     .opts = deposition,
     .family = &dynaeosfamily},
    {.type = 7,
     .title = "equation of state form 7 (Ignition And Growth Of Reaction In High Explosive)",
     .opts = ignition,
     .family = &dynaeosfamily},
    {.type = 8,
     .title = "equation of state form 8 (Tabulated With Compaction)",
     .opts = compaction,
     .family = &dynaeosfamily},
    {.type = 9, .title = "equation of state form 9 (Tabulated)", .opts = tabulated, .family = &dynaeosfamily},
    {.type = 11,
     .title = "equation of state form 11 (Pore Collapse)",
     .opts = porecollapse,
     .hook = curve,
     .family = &dynaeosfamily},
    {.type = 13,
     .title = "equation of state form 13 (Ignition And Growth Of Reaction In High Explosive)",
     .opts = ignition2,
     .family = &dynaeosfamily},
    {.type = 14, .title = "equation of state form 13 (Self-Generated Table with Compaction)", .family = &dynaeosfamily},
};

}  // namespace

std::span<const Lsdymodel> dynaeosforms() { return forms; }

// The number comes as the user typed it, so null is an ordinary result: for 10, eosstep warns and
// runs no reader. A pointer that is found refers to the static table and stays valid.
const Lsdymodel* dynaeosmodel(hxint type) {
  for (const Lsdymodel& m : forms)
    if (m.type == type) return &m;
  return nullptr;
}

}  // namespace hx
