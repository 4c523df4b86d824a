// The edge list's next-edge suggestion: the surface edges named by the
// global surface-edge number, and, for the edge just listed, the boundary
// edge of any surface that leaves its free end in the straightest
// direction without being listed already; the chain of vertices the listed
// edges form, which the save reads to close a curve.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "gui/tools/selbitmap.h"

namespace hx {


// The mark set of the listed edges (a bitmap of the tool's own, so that
// the user's selection is kept).
const Selbitmap& edgemarks();
// Rebuilds it from the rows (surface, edge) given; a pair that
// srfpatchbase (gui/tools/envselect) refuses has no mark.
void edgemarkset(const std::vector<std::pair<hxint, hxint>>& rows);

// The suggestion for the pick of (s, q) with rows listed rows (the pick
// included). chain 0 starts a new chain. Gives the suggested pair in s, q
// (the picked pair itself when nothing continues it, (0, 0) for a new
// chain without continuation) and sets chain to 1; exhausted tells that
// nothing new was found after a pick that continues a chain. A surface
// that is not defined leaves the suggestion as it was.
struct Edgesuggestion {
  hxint s = 0, q = 0;
  bool exhausted = false;
  hxint count = 0;  // consecutive exhausted picks
};
Edgesuggestion edgesuggest(hxint& s, hxint& q, hxint& chain, hxint rows);
// The message line of the count-th exhausted pick (35 characters).
std::string edgeexhaustedline(hxint count);
// The chain's vertices (vertex 1 its start, k + 1 the free end after row k).
const std::vector<Vec3>& edgechain();
// The shown suggestion ((0, 0) when none) and whether it is exhausted.
Edgesuggestion edgeshown();
// The shown suggestion cleared (a deletion from the list).
void edgeshownclear();

// The per-run reset.
void edgesuggreset();

}  // namespace hx
