// The material section of the fixed-format LS-DYNA deck: for every material
// number its control card, title card and property cards, the check of the
// load curves it names, then its section-property cards, its auxiliary
// tables and its equation-of-state cards.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The 10-character realfmt10 texts of the reals of a group of cards (each
// kept to the figures its field holds, the unset real a blank field: the
// cards named card in the warnings), held for as long as the cards that
// show them.
class Lsfreals {
 public:
  explicit Lsfreals(std::string_view card = "data") : card_(card) {}
  std::string_view operator()(double v) { return held_.emplace_back(keptreal10(v, card_)); }

 private:
  std::string_view card_;
  std::deque<std::string> held_;
};

// The section of materials 1 to the material count (an undefined number
// from its all-zero records); nothing when there is none. Its card count
// is the number of materials, every real a 10-column field of realfmt10.
Cardgroup lsfmatcards(const Mergedmesh& mesh);

// The fields of the control card of material m derived from its records:
// the type written (a variant stored as the type plus 1000 as the type),
// the deck's element code (0 solid, 1 beam, 2 shell, 3 thick shell), the
// formulation (0 out of 0..100, then 2 for a shell and 1 otherwise) and the
// ambient type (0 out of 0..10).
struct Lsfmatcodes {
  hxint type = 0, element = 0, formulation = 0, ambient = 0;
};
Lsfmatcodes lsfmatcodes(const Mergedmats& mats, hxint m);

}  // namespace hx
