// The LS-NIKE material types 0 to 5: the experimental type, elastic,
// orthotropic elastic, elastic-plastic, thermo-elastic-plastic, soil and
// crushable foam.
#include <array>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/dyna3d/lsnkmat.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// Types 0, 1, 4 and 5 read as the DYNA3D types of the same numbers: the
// experimental card fields "p31" to "p88", elastic, the thermo-elastic
// lists and the soil and foam curve.
std::span<const Lsdyopt> dynarows(hxint type) { return dynamodel(type)->opts; }

constexpr auto orthotropic = lsdyjoin(dynaorthorows,
                                      lsdyaxisrows);

// The hardening parameter lies in [0, 1): the largest double below 1 is
// the bound.
constexpr double belowone = 1.0 - 0x1p-53;
constexpr Lsdyopt elasticplastic[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"fs", " Failure stress:", 38},
    {"etan", " Hardening modulus:", 45},
    R::bounded("beta", " Hardening parameter:", 46, 0.0, belowone, " error - Hardening parameter ",
               " must be between 0 and 1 exclusively"),
    R::list("eps", "effective plastic strain", 53, 8),
    R::list("es", "effective stress", 61, 8),
};

}  // namespace

std::span<const Lsdymodel> lsniketypes0() {
  static const Lsdymodel types[] = {
    {.type = 0, .title = "experimental material type", .opts = dynarows(0), .family = &lsnikefamily},
    {.type = 1, .title = "material type # 1  (Elastic)", .opts = dynarows(1), .family = &lsnikefamily},
    {.type = 2,
     .title = "material type # 2  (Orthotropic Elastic)",
     .opts = orthotropic,
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
    {.type = 3, .title = "material type # 3 (Elastic-Plastic)", .opts = elasticplastic, .family = &lsnikefamily},
    {.type = 4, .title = "material type # 4  (Thermo-Elastic-Plastic)", .opts = dynarows(4), .family = &lsnikefamily},
    {.type = 5,
     .title = "material type # 5  (Soil and Crushable Foam)",
     .opts = dynarows(5),
     .atsemi = lsnikebrickonly,
     .family = &lsnikefamily},
  };
  return types;
}

}  // namespace hx
