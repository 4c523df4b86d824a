// The material section of the keyword deck written alone, from material
// records that a test sets as a reader would: the records and the section's
// text with what it printed.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/units.h"
#include "merge/mesh/gather.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmats.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace hxtest {

// Material l with model word h7 and element class cls, its record zero (as
// "lsdymats" leaves a new one); word k of its record.
inline void newmat(hx::hxint l, hx::hxint h7, hx::hxint cls = 0) {
  hx::setmaxmatno(std::max(hx::matnums.maxmatno, l));
  hx::matsize();
  hx::setmatint(l, hx::Matint::model, h7);
  hx::setmatint(l, hx::Matint::elclass, cls);
}
inline void matword(hx::hxint l, hx::hxint k, double v) { hx::setmatreal(l, static_cast<hx::Matreal>(k), v); }

// The section of the materials set, written to the file at path; the text
// written, the lines printed in printed.
inline std::string matsection(const std::string& path, std::vector<std::string>& printed) {
  EXPECT_EQ(hx::unitopen(hx::deckunit, path, {.status = hx::Fstatus::replace}), 0);
  hx::hxint curves = 0;
  int st = 0;
  printed = capturefd(1, [&] {
    hx::Deck deck(hx::deckunit);
    const hx::Deckscope scope(deck, hx::mrgview());
    hx::kwmatsect(curves);
    deck.flush();
  }, st);
  EXPECT_EQ(hx::unitclose(hx::deckunit), 0);
  return readfile(path);
}

}  // namespace hxtest
