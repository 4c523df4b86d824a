// The LS-DYNA thermal materials ("lsdythmt"): six readers with a keyword
// loop of their own, into the thermal header (work array dynthermint, 2
// words a number) and the thermal record (dynthermreal, 55 words).
#pragma once

#include <span>

#include "core/types.h"

namespace hx {

// The words of the thermal records that others read by name.
namespace thermrec {
inline constexpr hxint type = 1;       // header: the type 1 to 6
inline constexpr hxint density = 1;    // record words from here on
inline constexpr hxint gencurve = 2;
inline constexpr hxint genmult = 3;
inline constexpr hxint listcount = 51;  // the count of the list read last
}  // namespace thermrec

// How a thermal keyword fills its words.
enum class Thermkind {
  real,   // the value into word w
  list,   // up to 8 values into w, w + 1 ...; the count into listcount
  curve,  // a load-curve number, checked against the load-curve table, stored as a real
};

// key: the keyword or its synonyms separated by "/"; prompt: the value
// prompt or the list label.
struct Thermopt {
  const char* key;
  const char* prompt;
  hxint w;
  Thermkind kind = Thermkind::real;
};

// The rows of thermal type t (1 to 6) after the three every type shares.
std::span<const Thermopt> thermrows(hxint t);
// The rows every type shares.
std::span<const Thermopt> thermcommonrows();

// The reader of thermal type t for thermal material curmatno: types 2 to 6
// their own, type 1 and every other number that of type 1. The word that
// ended it stays in matcmdword.
void lsdythermread(hxint t);

}  // namespace hx
