// The TOPAZ3D and ES3D material command: "tz3dmats", "otz3dmat" or "mat"
// starts a block that defines one material (active codes 12 and 48: the
// TOPAZ3D types 1 isotropic, 2 orthotropic, 3 and 4 their temperature
// dependent forms; 14: the ES3D type 1), ended by "endmat", "endm", ";" or
// "mat", which the block consumes. A block writes the type and the words of
// the keywords it names, nothing else, so a redefinition keeps the rest.
// The words are the record layout the TOPAZ3D and ES3D deck writers read.
#pragma once

#include "core/types.h"

namespace hx {

// The record words of the TOPAZ3D and ES3D materials (the thermal
// generation curve is header word Matint::tzcurve).
namespace tzw {
inline constexpr hxint density = 4;      // ES3D: the volume charge density
inline constexpr hxint latenttemp = 7;   // ES3D: the electric permittivity
inline constexpr hxint latentheat = 8;
inline constexpr hxint genmult = 9;      // thermal generation multiplier
inline constexpr hxint axisopt = 45;
inline constexpr hxint axisp = 53;       // xp, yp, zp (also a1, a2, a3): 53 to 55
inline constexpr hxint axisd = 61;       // d1, d2, d3: 61 to 63
inline constexpr hxint capacity = 121;   // types 1, 2 (types 3, 4: the temperatures)
inline constexpr hxint conduct = 122;    // types 1, 2: k or k1; 123, 124 k2, k3
inline constexpr hxint temps = 121;      // types 3, 4: the lists of 8, from here on
inline constexpr hxint capacities = 129;
inline constexpr hxint conducts = 137;   // k or k1; k2 145, k3 153
inline constexpr hxint listlen = 8;
}  // namespace tzw

// The handler of codes 12, 14 and 48: found 1 as soon as the word is one
// of the starting words (whatever then befalls the block), else 0 and
// nothing is read. A bad keyword inside the block is reported once.
void mattopaz(const char* word, hxint& found, hxint n);

}  // namespace hx
