// The merge phase's "view" picture: the merged mesh shaded and lit into the
// shaded raster (faces flat-shaded with their edges while grid lines are
// shown, smooth without them; the section of the slicing plane), the
// rectangles of the titles and legends kept free, the raster put into the
// picture window or written as the "hximage.ps" raster image, the titles
// over it. What it does not draw yet it names in one warning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

// The title of a display-list kind in a view picture (its parameter words
// w) and the title width the kind's table gives; "Hexmaker" and 0 for a
// kind the view picture does not show (part: the part phase's picture,
// which titles fewer kinds).
struct Viewkind {
  std::string title;
  hxint width = 0;
};
Viewkind viewkind(hxint kind, const std::int64_t* w, bool part = false);
// The kinds the part picture neither draws nor titles.
bool viewpartskips(hxint kind);
// The picture title of a view picture of the display list (kinds and their
// words) and the width of its reserved band (the title drawn): "Hexmaker
// view" without grid lines or with an empty list, "Hexmaker exploded view",
// "Hexmaker Multiple Labels" for two or more entries, else the kind's.
std::string viewtitle(const std::vector<hxint>& kinds, const std::vector<std::int64_t>& words, bool grid,
                      hxint& width, bool part = false);

// The slicing plane's section of the merged mesh, which the merge phase
// cuts: its polygon records (10 words each), their count and the section
// points' model coordinates; false when there is none. Registered by the
// merge phase at start-up.
using Viewslicehook = bool (*)(const std::int64_t*& recs, hxint& npoly, std::vector<double>& x,
                               std::vector<double>& y, std::vector<double>& z);
void setviewslicehook(Viewslicehook f);

// The picture; mode 1 from the redraw (the axes made here), 0 from the
// interpreter.
void viewmerge(hxint mode);

}  // namespace hx
