// The figures a deck's real fields keep: a writer fills a field with its own
// formatter, then gives it here with the value, and the field keeps every
// figure its width holds (the best form where the formatter's text holds
// fewer). What a field still cannot hold to 1e-4 of its value is noted by
// card and said once for each card after the writer. (A free-format deck
// keeps every figure through core's keepall, and has nothing to say.)
#pragma once

#include <string_view>

#include "core/realbest.h"
#include "core/types.h"

namespace hx {

// Values held to less than this share of themselves are said.
inline constexpr double figurelimit = 1e-4;

// The field of w columns that the writer's formatter filled with v, for
// card (the deck's own name of it: "PBAR", "*MAT_ELASTIC"): kept or given
// the best form (keepfigures); a value it holds to less than figurelimit
// of itself is noted for the warning.
void keepfield(char* field, int w, double v, Realform form, std::string_view card);
// Values that a path of their own (a node's coordinates) held to less than
// figurelimit of themselves, count of them for card, the worst v held to
// err of itself written as text: noted as keepfield notes each.
void figurenote(std::string_view card, hxint count, double v, std::string_view text, double err);
// After the writer: one warning for each card whose fields held a value to
// less than figurelimit of itself, in the order first met, naming the
// worst value and what was written of it: " warning - 3 values of the
// NASTRAN deck's PBAR cards keep less than 1e-4 of their figures: the
// worst, 1.2345678e-300, is written 0.0".
void figurewarn(std::string_view deck);
// The per-run reset: nothing noted.
void figurereset();

}  // namespace hx
