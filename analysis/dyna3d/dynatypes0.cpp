// The DYNA3D material types 0 to 9: the experimental type, elastic,
// orthotropic elastic, kinematic/isotropic elastic-plastic,
// thermo-elastic-plastic, soil and crushable foam, viscoelastic, Blatz-Ko
// rubber, high-explosive burn and fluid.
#include <array>

#include "analysis/dyna3d/dynamat.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The experimental type's card fields: "pIJ" (card I 3..8, field J 1..8)
// is word 21 + 8(I - 3) + (J - 1), prompted " pIJ:".
struct Cardfield {
  char key[4];
  char prompt[6];
};
constexpr auto cardfields = [] {
  std::array<Cardfield, 48> f{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 8; ++j) {
      Cardfield& c = f[static_cast<std::size_t>(8 * i + j)];
      const char card = static_cast<char>('3' + i), field = static_cast<char>('1' + j);
      c = {{'p', card, field, '\0'}, {' ', 'p', card, field, ':', '\0'}};
    }
  return f;
}();
constexpr auto experimental = [] {
  std::array<Lsdyopt, 48> rows{};
  for (std::size_t k = 0; k < rows.size(); ++k)
    rows[k] = {cardfields[k].key, cardfields[k].prompt, 21 + static_cast<hxint>(k)};
  return rows;
}();

}  // namespace

std::span<const Lsdyopt> dynacardrows() { return experimental; }

namespace {

constexpr Lsdyopt elastic[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
};

// The material axes as the LS-DYNA models read them, with the vector v
// as " vx:" ... in the words of the point.
constexpr auto orthotropic = lsdyjoin(dynaorthorows,
                                      lsdyaxisrows,
                                      std::to_array<Lsdyopt>({
                                          {"v1/vx", " vx:", 53},
                                          {"v2/vy", " vy:", 54},
                                          {"v3/vz", " vz:", 55},
                                          // The angle offset shares the word of the first component of d.
                                          {"beta", " Angle offset of material axis:", 61},
                                      }));

constexpr Lsdyopt kinematic[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"etan", " Tangent modulus:", 45},
    R::bounded("beta", " Hardening parameter:", 53, 0.0, 1.0, " error - Hardening parameter ",
               " must be between 0 and 1, inclusive"),
};

// One value for each of at most 8 temperature points.
constexpr Lsdyopt thermoplastic[] = {
    R::list("temp", "Temperature", 21, 8),
    R::list("e", "Youngs modulus", 29, 8),
    R::list("pr", "Poissons ratio", 37, 8),
    R::list("alpha", "Thermal expansion coefficient", 45, 8),
    R::list("sigy", "Yield stress", 53, 8),
    R::list("etan", "Hardening modulus", 61, 8),
};

// The pressure-volumetric strain curve: 10 points, a pair of words each,
// two pairs at the start of each card from word 29.
constexpr Lsdyopt soilfoam[] = {
    {"g", " Shear modulus:", 21},
    {"ku", " Bulk unloading modulus:", 22},
    {"a0", " Yield function constant a0:", 23},
    {"a1", " Yield function constant a1:", 24},
    {"a2", " Yield function constant a2:", 25},
    {"pc", " Pressure cutoff for tensile fracture:", 26},
    {"ul", " Unloading option:", 27},
    R::pairs("vs", "volumetric strain", 29),
    R::pairs("ps", "pressure", 30),
};

constexpr Lsdyopt viscoelastic[] = {
    {"k", " Bulk modulus:", 21},
    {"go/g0", " Short-time shear modulus:", 29},
    {"gi", " Long-time shear modulus:", 37},
    {"beta", " Decay constant:", 45},
    {"mflag", " Model formulation:", 53},
};

constexpr Lsdyopt blatzko[] = {
    {"g", " Shear modulus:", 21},
};

constexpr Lsdyopt explosive[] = {
    {"d", " Detonation velocity:", 21},
    {"pcj", " Chapman-Jouget pressure:", 22},
};

constexpr Lsdyopt fluid[] = {
    {"pc", " Pressure cutoff:", 21},
    {"mu", " Viscosity coefficient:", 22},
};

// The names are the deck's, cut where they stand cut.
const Lsdymodel types[] = {
    {.type = 0, .title = "experimental material type", .opts = experimental, .family = &dynafamily},
    {.type = 1, .title = "material type # 1  (Elastic)", .opts = elastic, .family = &dynafamily},
    {.type = 2, .title = "material type # 2  (Orthotropic Elastic)", .opts = orthotropic, .family = &dynafamily},
    {.type = 3,
     .title = "material type # 3 (Kinematic/Isotropic Elastic-Plastic)",
     .opts = kinematic,
     .family = &dynafamily},
    {.type = 4, .title = "material type # 4  (Thermo-Elastic-Plastic)", .opts = thermoplastic, .family = &dynafamily},
    {.type = 5, .title = "material type # 5  (Soil and Crushable Foam)", .opts = soilfoam, .family = &dynafamily},
    {.type = 6, .title = "material type # 6  (Viscoelastic)", .opts = viscoelastic, .family = &dynafamily},
    {.type = 7, .title = "material type # 7 (Blatz - Ko Hyperelastic Rubber)", .opts = blatzko, .family = &dynafamily},
    {.type = 8, .title = "material type # 8  (High Explosive Burn)", .opts = explosive, .family = &dynafamily},
    {.type = 9, .title = "material type # 9  (Fluid)", .opts = fluid, .family = &dynafamily},
};

}  // namespace

std::span<const Lsdymodel> dynatypes0() { return types; }

}  // namespace hx
