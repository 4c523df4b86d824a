// Part variants, first form: see variants.h.
#include "partphase/build/variants.h"

#include "partphase/build/blockelems.h"

#include <string>

#include "core/textfmt.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

void notbuilt(const char* what) {
  putmsgtext(std::string(" error - ") + what + " cannot be built yet: the part has none");
}

}  // namespace

void latsize(hxint& nodes, hxint& lines, hxint& cells1, hxint& cells2) {
  notbuilt("lattice nodes, beams and shells");
  nodes = lines = cells1 = cells2 = 0;
}

}  // namespace hx
