// The elements a deck writes of no thickness or section: see nosection.h.
#include "output/nosection.h"

#include "core/numfield.h"
#include "core/textfmt.h"

namespace hx {

// Tells whether an element has a thickness or section, and warns once for each material or section
// definition that lacks one. The factories fix the wording, add takes numbers as elements are met,
// and close prints the closing line from the count gathered.
bool nothickness(const double t[4]) {
  for (int k = 0; k < 4; ++k)
    if (t[k] != 0.0 && t[k] != unsetreal) return false;
  return true;
}

bool sectionthick(const Mergedmats& mats, hxint m) {
  for (hxint w = 10; w <= 13; ++w)
    if (mats.paramword(m, w) > 0.0) return true;
  return false;
}

Nosection Nosection::shells(std::string_view written) {
  return Nosection(" warning - shells of material ", " have no thickness: " + std::string(written), "materials");
}

Nosection Nosection::beams(std::string_view written) {
  return Nosection(" warning - beams of material ", " have no section: " + std::string(written), "materials");
}

Nosection Nosection::beamsections(std::string_view deck) {
  return Nosection(" warning - beams of section definition ",
                   " (bsd) have no section in the " + std::string(deck) +
                       " deck: its type gives none of the values of their beam formulation, nor does their "
                       "material's section: written as 0.0",
                   "beam section definitions");
}

void Nosection::add(hxint n) {
  // Numbers below 1 are ignored, and a repeat of the last one skips the set. For 3, 3, 5, 3 the
  // second 3 stops here and the last one at the set.
  if (n < 1 || n == last_) return;
  last_ = n;
  if (!seen_.insert(n).second) return;
  said_.warn(n, numbers_, lead_ + msgi(n, 8) + tail_);
}

void Nosection::close() const {
  said_.close(" warning - there were " + msgi(said_.count(), 6) + " warnings for elements of no thickness or section");
}

}  // namespace hx
