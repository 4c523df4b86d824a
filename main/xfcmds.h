// Commands of every phase that define transformations and functions: the
// level transformations and the stack of active levels ("lev", "pslv",
// "pplv"), the increments of replicated parts ("gmi", "gsii", "lmi",
// "lsii"), the orientation point ("orpt"), user functions ("def"), the
// global transformations ("gct") and the transformation of a point
// ("trapt"), the local transformations ("lct") and the array definitions
// ("array").
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable xftable();

}  // namespace hx
