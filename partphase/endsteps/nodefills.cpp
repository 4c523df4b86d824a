// Fills and a listing of a part's node arrays: see nodefills.h.
#include "partphase/endsteps/nodefills.h"

#include <string>

#include "core/textfmt.h"
#include "part/partidx.h"

namespace hx {

// Marks nodes whose code is still 0 with -4 inside the regions of one list, and separately prints
// a grid's coordinates and codes as text. Marking takes the regions extended in exactly dim
// directions and leaves out their end planes in those directions; other codes stay, so overlapping
// regions do no harm.
void undefmark(const Nodegrid& g, Plist k, hxint dim) {
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem r : precwalk(k)) {
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    hxint n = 0;
    for (int d = 0; d < 3; ++d)
      if (box[d + 3] > box[d]) ++n;
    if (n != dim) continue;
    hxint lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
      const bool ext = box[d + 3] > box[d];
      // With node step 2, bounds 1 to 5 leave index 3 alone, and bounds 1 to 3 leave nothing, so
      // the loop is empty.
      lo[d] = ext ? box[d] + s : box[d];
      hi[d] = ext ? box[d + 3] - s : box[d + 3];
    }
    for (hxint kk = lo[2]; kk <= hi[2]; kk += s)
      for (hxint j = lo[1]; j <= hi[1]; j += s)
        for (hxint i = lo[0]; i <= hi[0]; i += s) {
          // Tested node by node, so a region partly outside the grid still marks its inside part.
          if (i < 1 || j < 1 || kk < 1 || i > g.ni || j > g.nj || kk > g.nk) continue;
          const hxint p = g.at(i, j, kk);
          if (g.code(p) == 0) g.setcode(p, -4);
        }
  }
}

namespace {

// One group of values per (j, k), per lines of `per` fields.
template <class Field>
void dumpgroups(const Nodegrid& g, std::FILE* out, int per, Field field) {
  std::string line;
  for (hxint k = 1; k <= g.nk; ++k)
    for (hxint j = 1; j <= g.nj; ++j) {
      line.clear();
      for (hxint i = 1; i <= g.ni; ++i) {
        line += field(g.at(i, j, k));
        // Eight nodes at six a line print as 6 and 2; twelve end on a full line with no blank one
        // after it.
        if ((i % per) == 0 || i == g.ni) {
          line += '\n';
          std::fputs(line.c_str(), out);
          line.clear();
        }
      }
    }
}

}  // namespace

void nodedump(const Nodegrid& g, std::FILE* out) {
  const std::string size = " SIZE " + std::to_string(g.ni) + " " + std::to_string(g.nj) + " " +
                           std::to_string(g.nk) + "\n";
  std::fputs(size.c_str(), out);
  static const char* const heads[3] = {" x-coordinates\n", " y-coordinates\n", " z-coordinates\n"};
  for (int c = 0; c < 3; ++c) {
    std::fputs(heads[c], out);
    dumpgroups(g, out, 6, [&](hxint p) { return " " + fmte(g.get(c, p), 13, 6); });
  }
  std::fputs(" node flags\n", out);
  dumpgroups(g, out, 20, [&](hxint p) { return fmti(g.code(p), 4); });
  std::fflush(out);
}

}  // namespace hx
