// What the analysis-code definitions register at start-up for the lower
// layers to call: the material and option handlers of every code, the
// per-run resets of their tables, the built-in word of the load curves and
// what the part-phase parsers ask of the features.
#pragma once

namespace hx {

void analysishooks();

}  // namespace hx
