// The ANSYS element types by the elements they are: see anstypes.h.
#include "output/ansys/anstypes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "output/ansys/ansdeck.h"

namespace hx {

namespace {

struct Typekind {
  hxint type;
  Ansfamily kind;
};

// The element library by number: the links, beams, pipes and elbows; the
// structural and thermal solids of three dimensions and the fluids of
// eight nodes; the shells; the point masses; the springs, dampers and
// combinations.
constexpr Ansfamily L = Ansfamily::line, S = Ansfamily::solid, H = Ansfamily::shell, P = Ansfamily::point,
                    C = Ansfamily::spring;
// Keep the entries in ascending order of number, since ansfamily searches by halving. A number
// left out counts as unknown, and its elements are then written under any kind.
constexpr Typekind library[] = {
    {1, L},   {3, L},   {4, L},   {5, S},   {8, L},   {10, L},  {11, L},  {14, C},  {16, L},  {17, L},
    {18, L},  {20, L},  {21, P},  {23, L},  {24, L},  {28, H},  {30, S},  {31, L},  {32, L},  {33, L},
    {34, L},  {37, C},  {39, C},  {40, C},  {41, H},  {43, H},  {44, L},  {45, S},  {46, S},  {54, L},
    {57, H},  {59, L},  {60, L},  {62, S},  {63, H},  {64, S},  {65, S},  {68, L},  {69, S},  {70, S},
    {71, P},  {80, S},  {90, S},  {91, H},  {93, H},  {95, S},  {96, S},  {97, S},  {98, S},  {99, H},
    {131, H}, {132, H}, {142, S}, {143, H}, {150, H}, {157, H}, {160, L}, {161, L}, {163, H}, {164, S},
    {165, C}, {166, P}, {167, L}, {180, L}, {181, H}, {185, S}, {186, S}, {187, S}, {188, L}, {189, L},
    {190, S}, {191, S}, {208, H}, {209, H}, {214, C}, {226, S}, {227, S}, {231, S}, {236, S}, {278, S},
    {279, S}, {281, H}, {285, S}, {288, L}, {289, L}, {290, L},
};

// An entry out of order stops the build instead of making lookups miss. A number entered twice
// would still pass, and the search would then find the first of the two.
static_assert(std::is_sorted(std::begin(library), std::end(library),
                             [](const Typekind& a, const Typekind& b) { return a.type < b.type; }),
              "the library is looked up by number");

// Gives the closing words of the misfit warning, article included.
const char* kindname(Ansfamily k) {
  switch (k) {
    case Ansfamily::line: return "a beam, link or pipe element";
    case Ansfamily::solid: return "a solid element";
    case Ansfamily::shell: return "a shell element";
    case Ansfamily::point: return "a point mass element";
    case Ansfamily::spring: return "a spring or damper element";
    default: return "an element of another kind";
  }
}

}  // namespace

// lower_bound stops at the first entry not below the number, so equality must still be checked: 2
// lands on the entry for 3 and is unknown, and a number above 290 lands on the end.
Ansfamily ansfamily(hxint type) {
  const auto at = std::lower_bound(std::begin(library), std::end(library), type,
                                   [](const Typekind& t, hxint v) { return t.type < v; });
  return at != std::end(library) && at->type == type ? at->kind : Ansfamily::unknown;
}

// An unknown type fits every kind: 45 is refused for a line element because the table has it as a
// solid, while 2, which is not in the table, is accepted.
bool ansfits(Ansfamily kind, hxint type) {
  const Ansfamily k = ansfamily(type);
  return k == Ansfamily::unknown || k == kind;
}

// With 45 in the material's type word and kind line, type becomes 45 and the result is true. An
// early false leaves type untouched, but a false from the last line has already set it, so callers
// should read type only after true.
bool ansmisfit(const Ansdeck& d, hxint mat, Ansfamily kind, hxint& type) {
  constexpr hxint wtype = 2;  // the ANSYS element type number of the material record
  // The range check comes first, so that typeof and paramword are asked only about existing
  // materials.
  if (mat < 1 || mat > d.mesh.mats.count || d.typeof(mat) <= 0) return false;
  const double t = d.mesh.mats.paramword(mat, wtype);
  // Rejects NaN, infinities and huge values before lround, whose result would be unspecified for a
  // value it cannot represent.
  if (!std::isfinite(t) || std::fabs(t) > 1e6) return false;
  type = static_cast<hxint>(std::lround(t));
  return type != 0 && !ansfits(kind, type);
}

// Meant for the type that ansmisfit returned with true; such a type is in the table, so the
// warning can name its kind.
std::string ansmisfitwarning(std::string_view elements, hxint mat, hxint type) {
  return " warning - " + std::string(elements) + " of material " + std::to_string(mat) + " are not written: its element type " +
         std::to_string(type) + " is " + kindname(ansfamily(type));
}

}  // namespace hx
