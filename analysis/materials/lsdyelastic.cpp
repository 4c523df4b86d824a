// The LS-DYNA elastic and rubber models: types 1 (structural or fluid), 6,
// 7 and 27, as descriptors of the reader engine (lsdyreader.h).
#include "analysis/materials/lsdyreader.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr Lsdyopt structopts[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"da", " da:", 22},
    {"db", " db:", 23},
};
// The bulk modulus of the fluid form shares word 21 with Young's modulus.
constexpr Lsdyopt fluidopts[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"k", " K:", 21},
    {"vc", " vc:", 23},
    {"cp", " cp:", 24},
};

// Type 1 asks for its form before the title: a refused form sets none.
void elastic(const Lsdymodel& m, Lsdyctx& c) {
  char kind[8];
  if (readword(" STRUCT or FLUID:", kind) != Status::ok) return;
  const bool fluid = wordis(kind, "fluid");
  if (!fluid && !wordis(kind, "struct")) return inputerrtext(" error - illegal elastic type");
  if (fluid) {
    setmatint(c.mat, Matint::model, 1001);
    lsdyset(c, 22, 1.0);
    lsdyset(c, 29, 0.0);
  } else {
    lsdyset(c, 22, 0.0);
  }
  lsdybegin(m, c);
  (void)lsdyloop(m, fluid ? std::span<const Lsdyopt>(fluidopts) : std::span<const Lsdyopt>(structopts), c);
}

constexpr Lsdyopt viscoopts[] = {
    {"k", " Bulk modulus:", 21},
    {"go/g0", " Short-time shear modulus:", 29},
    {"gi", " Long-time shear modulus:", 37},
    {"beta", " Decay constant:", 45},
    {"mflag", " Model formulation:", 53},
};

constexpr Lsdyopt blatzopts[] = {{"g", " Shear modulus:", 21}};

// Type 27: the mode given last is applied at ";" (1: the constants A and B
// given; 2: they come from the specimen data and the load curve).
constexpr Lsdyopt mooneyopts[] = {
    {"a", " A:", 21},
    {"b", " B:", 22},
    {"pr", " Poissons ratio:", 23},
    {"sgl", " sgl:", 29},
    {"sw", " sw:", 30},
    {"st", " st:", 31},
    {"lcid", " lcid:", 32},
    lsdyrow::hook("m1"),
    lsdyrow::hook("m2"),
};
Lsdystep mooneymode(const Lsdymodel&, const char* word, Lsdyctx& c) {
  c.option = wordis(word, "m1") ? 1 : 2;
  return Lsdystep::next;
}
void mooneyatsemi(Lsdyctx& c) {
  if (c.option == 1)
    for (hxint k : {29, 30, 31}) lsdyset(c, k, 0.0);
  else if (c.option == 2)
    for (hxint k : {21, 22}) lsdyset(c, k, 0.0);
}

constexpr Lsdymodel models[] = {
    {.type = 1, .title = "material type # 1  (Elastic)", .reader = elastic},
    {.type = 6, .title = "material type # 6  (Viscoelastic)", .opts = viscoopts},
    {.type = 7, .title = "material type # 7 (Blatz - Ko Hyperelastic Rubber)", .opts = blatzopts},
    {.type = 27,
     .title = "material type # 27 (Compressible Mooney-Rivlin Hyperelastic Rubber)",
     .opts = mooneyopts,
     .hook = mooneymode,
     .atsemi = mooneyatsemi},
};

}  // namespace

std::span<const Lsdymodel> lsdyelastic() { return models; }

}  // namespace hx
