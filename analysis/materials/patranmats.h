// The PATRAN material command "patmats": one material of the PATRAN neutral
// deck in one of seven model types, every property in one record layout
// that all seven share (patw), for the PATRAN deck writer.
#pragma once

#include "core/types.h"

namespace hx {

// The material handler of code 31: found 1 when the word is "patmats", and
// then the whole command has run. The type is tested before the material is
// touched; a good one clears header words 1 to 10 and the record, then its
// reader stores the type and reads keyword and value pairs to ";" or
// "endmat". A word that is none of the type's keywords ends the material
// with a warning and is left in the input for the next command.
void matpatran(const char* word, hxint& found);

// The model types, 1 to 7.
namespace pattype {
inline constexpr hxint isotropic = 1, ortho2d = 2, ortho3d = 3, thermiso = 4, thermaniso = 5,
                       compliance = 6, stiffness = 7;
}  // namespace pattype

// Words of a PATRAN material's record (reals; 0 where no keyword of the
// definition set them). Header word 7 holds the type as an integer too.
namespace patw {
inline constexpr hxint tref = 1;        // thermal expansion reference temperature
inline constexpr hxint density = 2;
inline constexpr hxint damping = 6;     // structural element damping coefficient
inline constexpr hxint capacity = 7;    // thermal capacity
inline constexpr hxint type = 8;        // the model type, 1.0 to 7.0
inline constexpr hxint alpha = 9;       // 9..14: expansion a11, a12, a13, a22, a23, a33
inline constexpr hxint conduct = 15;    // 15..20: conductivities k11, k12, k13, k22, k23, k33
inline constexpr hxint youngs = 27;     // 27..29: E11, E22, E33
inline constexpr hxint poisson = 30;    // 30..32: nu12, nu23, nu31
inline constexpr hxint shear = 33;      // 33..35: G12, G23, G31
inline constexpr hxint matdiag = 37;    // 37..42: matrix terms 11, 12, 13, 22, 23, 33
inline constexpr hxint matshear = 43;   // 43..48: matrix terms 44, 45, 46, 55, 56, 66
inline constexpr hxint matcouple = 49;  // 49..57: matrix terms 14, 15, 16, 24, 25, 26, 34, 35, 36
inline constexpr hxint tension = 79;    // stress limits: tension, compression (80), shear (81)
inline constexpr hxint compress = 80;
inline constexpr hxint shearlim = 81;
inline constexpr hxint emissivity = 82;
}  // namespace patw

// The record word of matrix term ij (1 <= i <= j <= 6) of types 6 and 7.
constexpr hxint patmatrixword(hxint i, hxint j) {
  if (i <= 3 && j <= 3) return patw::matdiag + (i == 1 ? j - 1 : i == 2 ? j + 1 : 5);
  if (i >= 4) return patw::matshear + (i == 4 ? j - 4 : i == 5 ? j - 2 : 5);
  return patw::matcouple + 3 * (i - 1) + (j - 4);
}

}  // namespace hx
