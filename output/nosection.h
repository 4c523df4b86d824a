// The elements a deck writes of no thickness or section: a shell whose
// corners were given none (each 0, or unset), or a beam whose card, section
// definition and material give none of the values of its formulation,
// where the deck has no other for it (the section of its material, in the
// decks that write one), is an element of no stiffness that a solver
// refuses or runs with no wall; the writer names them, once a material or
// section definition.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "input/warnlimit.h"

namespace hx {

// Whether corner thicknesses t give the shell none: each 0 or unset.
bool nothickness(const double t[4]);

// Whether material m of the DYNA and NIKE families' records gives its
// shells and beams a section (words 10 to 13: a shell section's corner
// thicknesses, a beam section's thicknesses or area and inertias): one of
// them above 0.
bool sectionthick(const Mergedmats& mats, hxint m);

// The numbers (materials, section definitions) of the elements lacking
// one, each said once as the deck meets it, lead + n + tail (" warning -
// shells of material " 3 " have no thickness: their element cards ...");
// ten numbers, the others named in the closing line of close.
class Nosection {
 public:
  Nosection(std::string lead, std::string tail, std::string numbers)
      : lead_(std::move(lead)), tail_(std::move(tail)), numbers_(std::move(numbers)) {}
  // The shells of material m of no thickness, and the deck's words of what
  // it writes of them.
  static Nosection shells(std::string_view written);
  // The beams of material m of no section (written: what the deck writes of
  // them), and those of section definition d whose type gives none of the
  // values their formulation takes in the deck of that title.
  static Nosection beams(std::string_view written);
  static Nosection beamsections(std::string_view deck);
  void add(hxint n);
  void close() const;

 private:
  std::string lead_, tail_, numbers_;
  // The numbers said (a set: a number may be as large as a material's), the
  // last one apart, since the elements of one come together.
  std::set<hxint> seen_;
  hxint last_ = 0;
  Warnlimit said_;
};

}  // namespace hx
