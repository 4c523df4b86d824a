// The section of an "*ELEMENT_BEAM_SECTION" beam (the name of its type,
// STYPE, and its dimensions D1 to D6) as a beam section definition of the
// model, where the model holds it: the LS-DYNA standard sections of "bsd
// ... lsd" are LS-DYNA's types SECTION_01 to SECTION_07 of the dimensions
// D1 to D4 (the flange width, the flange thickness, the depth and the web
// thickness: those of *INTEGRATION_BEAM's standard sections), which the
// keyword deck writes back; the I-shape of type 1 of those dimensions is
// also ABAQUS's I section. One definition for each type and dimensions a
// read gives.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

class Lsdysections {
 public:
  // The definition of a beam's section (a new one for a type or
  // dimensions not met before), 0 for one the model does not hold:
  // another type, or D5 or D6 given.
  hxint take(std::string_view stype, const double d[6]);

 private:
  struct Made {
    int type;
    double d[4];
    hxint n;
  };
  std::vector<Made> made_;
};

// The standard section type (1 to 7) that an STYPE names ("SECTION_01" to
// "SECTION_07", in any case, the number of one or two digits), 0 for any
// other.
int lsdystype(std::string_view stype);

}  // namespace hx
