// The LS-NIKE material types 23 and 33: the thermal orthotropic elastic
// shell with its 13 curves in a block of work array matlamin, read as the
// DYNA3D laminate, and Barlat's anisotropic plasticity; both take the
// material axes and an angle list in the side lists of work array 69.
#include <array>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/dyna3d/lsnkmat.h"
#include "core/matrec.h"
#include "input/message.h"

namespace hx {

namespace {

// Word 100: the block's place (the length of matlamin before it); word
// anglepos: no angle list yet.
constexpr hxint blockword = 100;
void blockandangles(Lsdyctx& c) {
  lsdyset(c, blockword, static_cast<double>(c.lamstart));
  lsdyset(c, static_cast<hxint>(Matreal::anglepos), -1.0);
}

// Type 23 is a shell material: its element kind is set first and again at
// ";".
void thermalshellreader(const Lsdymodel& m, Lsdyctx& c) {
  lsdybegin(m, c);
  setmatint(c.mat, Matint::elclass, matclass::shell);
  blockandangles(c);
  (void)lsdyloop(m, m.opts, c);
}
void shellonly(Lsdyctx& c) {
  if (matint(c.mat, Matint::elclass) == matclass::shell) return;
  setmatint(c.mat, Matint::elclass, matclass::shell);
  putmsgtext(" warning - material type 23 can only be used for shells");
}

constexpr auto barlat = lsdyjoin(std::to_array<Lsdyopt>({
                                     {"e", " Young's modulus:", 21},
                                     {"pr", " Poisson's ratio:", 22},
                                     {"k", " scaling factor k:", 23},
                                     {"e0", " offset e0:", 24},
                                     {"n", " exponent n:", 25},
                                     {"m", " flow potential exponent m:", 26},
                                     {"a", " anisotropic coefficient a:", 28},
                                     {"b", " anisotropic coefficient b:", 29},
                                     {"cc", " anisotropic coefficient c:", 30},
                                     {"f", " anisotropic coefficient f:", 31},
                                     {"g", " anisotropic coefficient g:", 32},
                                     {"h", " anisotropic coefficient h:", 33},
                                     {"aopt", " material axes option:", 45},
                                 }),
                                 lsdyaxisrows, dynavanglerows);

void barlatreader(const Lsdymodel& m, Lsdyctx& c) {
  lsdybegin(m, c);
  blockandangles(c);
  (void)lsdyloop(m, m.opts, c);
}

}  // namespace

std::span<const Lsdymodel> lsniketypes2() {
  static const Lsdymodel types[] = {
      {.type = 23,
       .title = "material type # 23 (Thermal Orthotropic Elastic with 12 curves)",
       .opts = dynalamrows(),
       .hook = dynalaminate,
       .atsemi = shellonly,
       .reader = thermalshellreader,
       .family = &lsnikefamily},
      {.type = 33,
       .title = "material type # 33 (Barlat's Anisotropic Plasticity Model)",
       .opts = barlat,
       .hook = dynaangles,
       .reader = barlatreader,
       .family = &lsnikefamily},
  };
  return types;
}

}  // namespace hx
