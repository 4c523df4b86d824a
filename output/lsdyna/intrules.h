// The user-defined integration rules of the keyword deck: the beam rules
// and the standard beam sections as *INTEGRATION_BEAM, the shell rules as
// *INTEGRATION_SHELL, numbered as the user numbered them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// A rule of a chain of integration rules: its number, its point count, its
// third word (the relative area of a beam rule, the spacing flag of a shell
// rule) and the word before its first point.
struct Intrule {
  hxint number = 0, points = 0;
  double third = 0.0;
  hxint at = 0;
};
// The rules of a chain in chain order; a redefined rule's old entry has an
// unset number and is left out.
std::vector<Intrule> intrulechain(std::span<const std::int64_t> words, bool shell);
const Intrule* intrulefind(const std::vector<Intrule>& rules, hxint k);
hxint intrulehighest(const std::vector<Intrule>& rules);
// The standard shape of beam section definition d: 1 to 7 (its type less
// 23), 0 for none.
hxint sectionshape(const Mergedmesh& mesh, hxint d);
// A standard section's values for its rule: the area, four dimensions,
// and the reference locations (refs: given), each a mean of its first and
// last values when both are set, else 0 (1.0 for the s location).
struct Stdsection {
  double area = 0.0, dims[4] = {}, sref = 1.0, tref = 0.0;
  bool refs = false;
};
Stdsection stdsection(const Mergedmesh& mesh, hxint k);

// After the materials and the verbatim lines, before the nodes.
void integrationcards();

}  // namespace hx
