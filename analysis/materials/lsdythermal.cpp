// The LS-DYNA thermal materials: see lsdythermal.h. A reader writes its type
// into the header, then reads keywords at " parameter or ; :" until ";",
// "mat", "endm" or "endmat" (which end it silently) or a word no row names
// (an error).
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "analysis/features/loadcurves.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/lsdyreader.h"
#include "analysis/materials/lsdythermal.h"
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

using K = Thermkind;

constexpr Thermopt common[] = {
    {"tro", " density:", thermrec::density},
    {"tgrlc", " thermal generation curve:", thermrec::gencurve, K::curve},
    {"tgmult", " thermal generation multiplier:", thermrec::genmult},
};

constexpr Thermopt isotropic[] = {
    {"hc", " capacity:", 4},
    {"tc", " thermal conductivity:", 5},
};

// The material axes of the orthotropic types.
constexpr std::array<Thermopt, 10> axes = {{
    {"aopt", " material axis option:", 44},
    {"xp", " xp:", 45},
    {"a1", " a1:", 45},
    {"yp", " yp:", 46},
    {"a2", " a2:", 46},
    {"zp", " zp:", 47},
    {"a3", " a3:", 47},
    {"d1", " d1:", 48},
    {"d2", " d2:", 49},
    {"d3", " d3:", 50},
}};

template <std::size_t A, std::size_t B>
consteval std::array<Thermopt, A + B> join(const std::array<Thermopt, A>& a, const std::array<Thermopt, B>& b) {
  std::array<Thermopt, A + B> all{};
  for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}

constexpr auto orthotropic = join(std::to_array<Thermopt>({
                                      {"hc", " capacity:", 4},
                                      {"k1", " thermal conductivity in direction 1:", 5},
                                      {"k2", " thermal conductivity in direction 2:", 6},
                                      {"k3", " thermal conductivity in direction 3:", 7},
                                  }),
                                  axes);

constexpr Thermopt bytemperature[] = {
    {"temp", "temperature", 5, K::list},
    {"hc", "capacity", 13, K::list},
    {"k", "thermal conductivity", 21, K::list},
};

constexpr Thermopt phasechange[] = {
    {"temp", "temperature", 5, K::list},
    {"hc", "capacity", 13, K::list},
    {"k", "thermal conductivity", 21, K::list},
    {"solt", " Solidus Temperature:", 52},
    {"liqt", " Liquidus Temerature:", 53},
    {"lh", " Latent Heat:", 54},
};

constexpr auto orthobytemperature = join(std::to_array<Thermopt>({
                                             {"temp", "temperature", 4, K::list},
                                             {"hc", "capacity", 12, K::list},
                                             {"k1", "thermal conductivity in direction 1", 20, K::list},
                                             {"k2", "thermal conductivity in direction 2", 28, K::list},
                                             {"k3", "thermal conductivity in direction 3", 36, K::list},
                                         }),
                                         axes);

constexpr Thermopt bycurve[] = {
    {"hclc", " load curve:", 4, K::curve},
    {"tclc", " load curve:", 5, K::curve},
};

constexpr std::array<std::span<const Thermopt>, 6> rows = {isotropic,     orthotropic,        bytemperature,
                                                           orthobytemperature, phasechange, bycurve};

constexpr hxint listmax = 8;

void setword(hxint t, hxint k, double v) { wasetreal(wa::dynthermreal, thermrealwords * (t - 1) + k, v); }

// The curve number n is stored whatever it is; a curve that the table
// does not hold is warned of. Types 1 and 6 weigh its magnitude against
// the number of curves, the others n itself; a number of 0 or less is no
// entry of the table and is not looked up.
void curvecheck(hxint type, hxint n) {
  const bool magnitude = type == 1 || type == 6;
  const bool beyond = n > lccount || (magnitude && n < -lccount);
  if (beyond || (n >= 1 && !lcdefined(n)))
    putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined");
}

// One keyword of thermal material t of the given type; false when the
// reader ends.
bool take(hxint type, hxint t, const Thermopt& o) {
  switch (o.kind) {
    case K::real: {
      double v = 0.0;
      if (!readrealval(o.prompt, v)) return false;
      setword(t, o.w, v);
      return true;
    }
    case K::curve: {
      hxint n = 0;
      if (!readintval(o.prompt, n)) return false;
      curvecheck(type, n);
      setword(t, o.w, static_cast<double>(n));
      return true;
    }
    case K::list: {
      std::array<double, listmax> vals{};
      hxint k = 0, status = 0;
      readlist(o.prompt, vals.data(), listmax, k, status);
      k = std::clamp<hxint>(k, 0, listmax);
      for (hxint i = 0; i < k; ++i) setword(t, o.w + i, vals[static_cast<std::size_t>(i)]);
      // At the end of input only the temperatures of types 3 and 5 keep their count.
      const bool counted = status != 1 || ((type == 3 || type == 5) && wordis(o.key, "temp"));
      if (counted) setword(t, thermrec::listcount, static_cast<double>(k));
      return status != 1;
    }
  }
  return false;
}

const Thermopt* find(std::span<const Thermopt> opts, const char* word) {
  for (const Thermopt& o : opts)
    if (lsdykeyis(word, o.key)) return &o;
  return nullptr;
}

}  // namespace

std::span<const Thermopt> thermrows(hxint t) { return rows[static_cast<std::size_t>(t >= 2 && t <= 6 ? t - 1 : 0)]; }
std::span<const Thermopt> thermcommonrows() { return common; }

void lsdythermread(hxint t) {
  const hxint type = t >= 2 && t <= 6 ? t : 1;
  const hxint m = matnums.curmatno;
  wasetint(wa::dynthermint, thermintwords * (m - 1) + thermrec::type, type);
  for (;;) {
    char word[8];
    if (readword(" parameter or ; :", word) != Status::ok) return;
    setmatcmdword(word);
    const Thermopt* o = find(common, word);
    if (o == nullptr) o = find(thermrows(type), word);
    if (o != nullptr) {
      if (!take(type, m, *o)) return;
      continue;
    }
    if (wordin(word, {";", "mat", "endm", "endmat"})) return;
    inputerrtext(type == 3 || type == 5 ? " error - illegal material option"
                                        : " error - illegal LS-DYNA thermal material option");
    return;
  }
}

}  // namespace hx
