// Commands of every phase that define transformations and functions: the
// level transformations and the stack of active levels ("lev", "pslv",
// "pplv"), the increments of replicated parts ("gmi", "gsii", "lmi",
// "lsii"), the orientation point ("orpt"), user functions ("def"), the
// global transformations ("gct") and the transformation of a point
// ("trapt").
#pragma once

#include "core/textfmt.h"

namespace hx {

// Offers the 8-character word to these commands; true when one took it
// (also when the command then failed with a message).
bool xfcmds(Wordview word);

}  // namespace hx
