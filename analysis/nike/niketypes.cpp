// The NIKE3D material types with single-value parameters: the user-defined
// type 0 and the elastic type 1.
#include "analysis/dyna3d/dynamat.h"
#include "analysis/nike/nikemat.h"

namespace hx {

namespace {

constexpr Lsdyopt elastic[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
};

}  // namespace

std::span<const Lsdymodel> nikemodels() {
  static const Lsdymodel models[] = {
      {.type = 0, .title = "experimental material type", .opts = dynacardrows(), .atsemi = nikekindcheck,
       .family = &nikefamily},
      {.type = 1, .title = "material type # 1  (Elastic)", .opts = elastic, .atsemi = nikekindcheck,
       .family = &nikefamily},
  };
  return models;
}

}  // namespace hx
