// The graph pictures of the definitions: a load curve, ranges and lists of
// 2D curves with their numbers as labels, and a nodal distribution function
// with the nodes it places. Each drawing goes into the picture the caller
// opened in the graph viewport and ends by closing it. The last graph asked
// for is remembered for the redraw. The 2D curve graphs use the fixed window
// of "gset" (graphics/display/grafpar.h) while it is set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The last graph: word "lcv", "lv", "lvs", "lvi" or "dndd" (anything else:
// the quality histogram), the load curve or the first and last 2D curves,
// the list of the last "lvi" (bad entries 0), and the function and node
// count of the last distribution graph.
struct Graphlast {
  std::string word;
  hxint first = 0, last = 0;
  std::vector<hxint> list;
  hxint dfun = 0, dnodes = 0;
};
namespace graphics {
inline Graphlast graphlast;  // the mutable instance: graphics/ only
}
inline const Graphlast& graphlast = graphics::graphlast;
// The last graph's word, its range of curves, its list of 2D curves.
void setgraphword(std::string_view word);
void setgraphrange(hxint first, hxint last);
void setgraphlist(const hxint* list, hxint n);

// Load curve n of nlc defined curves (16 header words a curve in work array
// lcptr: the point count, then the position of its first time in lcdata).
void lcvdraw(hxint n, hxint nlc);
// 2D curves a .. b; the 2D curves of a list (entries 0 skipped).
void lvdraw(hxint a, hxint b);
void lvidraw(const std::vector<hxint>& list);
// Nodal distribution function n with m nodes; n or m 0: the remembered
// pair, else the pair is remembered.
void dnddraw(hxint n, hxint m);

// The position x of node j (1 .. m) along the function of k points (x, f
// pairs): the place where the integral from the first point reaches (j - 1)
// / (m - 1) of the whole. total is the whole integral (positive).
double dndnode(const double* pts, hxint k, double total, hxint j, hxint m);

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void graphdrawreset();

}  // namespace hx
