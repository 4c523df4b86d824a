// The ABAQUS amplitudes: see abqamplitude.h.
#include "output/abaqus/abqamplitude.h"

#include <string>

#include "output/cardtext.h"

namespace hx {

void abqamplitude(const Abqdeck& d) {
  const Mergedcurves& c = d.mesh.curves;
  for (hxint n = 1; n <= c.count; ++n) {
    const hxint points = c.word(n, Lcw::points);
    if (points < 1) continue;
    abqcard("*AMPLITUDE,NAME=LCRV" + std::to_string(n));
    const hxint start = c.word(n, Lcw::start);
    // Four (time, value) pairs a line, the rest on the last.
    std::string line;
    for (hxint k = 0; k < points; ++k) {
      if (!line.empty()) line += ',';
      line += abqreal9(c.point(start + 2 * k)) + ',' + abqreal9(c.point(start + 2 * k + 1));
      if (k % 4 == 3 || k + 1 == points) {
        abqcard(line);
        line.clear();
      }
    }
  }
}

}  // namespace hx
