// The one material of the deck benchmarks: material 1, an elastic solid
// (LS-DYNA model 1).
#pragma once

#include "core/matrec.h"
#include "core/workspace.h"

namespace hxbench {

inline void elasticmaterial() {
  hx::setmaxmatno(1);
  hx::wasetlenmin(hx::wa::matheader, hx::matheaderwords);
  hx::wasetlenmin(hx::wa::matparams, hx::matparamwords);
  hx::wacommit();
  hx::setmatint(1, hx::Matint::model, 1);
}

}  // namespace hxbench
