// The face conditions of either element order: see faceconds.h.
#include "output/faceconds.h"

#include <algorithm>
#include <string>

#include "input/message.h"
#include "output/writersvc.h"

namespace hx {

Facecond face8cond(const hxint f8[26], hxint rec) {
  // The 8-node record keeps the words of a 4-node one from its kind on,
  // five places further (the kind in word 10 where the 4-node record has
  // it in word 5, the curve in 11 for 6 ...): its nine node words stand
  // where the 4-node record has four.
  constexpr int shift = Fc8w::kind - Fc4w::mat;
  Facecond c;
  c.quadratic = true;
  c.rec = rec;
  for (int q = 0; q < 4; ++q) c.w[Fc4w::nodes + q] = f8[Fc8w::nodes + q];
  for (int q = 0; q < 4; ++q) c.mids[q] = f8[Fc8w::nodes + 4 + q];
  c.centre = f8[Fc8w::nodes + 8];
  for (int w = Fc4w::mat; w <= Fc4w::offset - 1; ++w) c.w[w] = f8[w + shift];
  c.w[Fc4w::brick] = f8[Fc8w::brick];
  c.w[Fc4w::face] = f8[Fc8w::face];
  return c;
}

bool facemids(const Mergedmesh& mesh, const Facecond& c, hxint m[4]) {
  bool indeck = true;
  for (int q = 0; q < 4; ++q) {
    m[q] = c.quadratic ? mesh.nodes.merged(c.mids[q]) : 0;
    indeck = indeck && (!c.quadratic || m[q] > 0);
  }
  return indeck;
}

void degenquadwarn(hxint c[4], hxint* m, Warnlimit& counter, std::string_view text) {
  const hxint before[4] = {c[0], c[1], c[2], c[3]};
  degenfacewarn(c, counter, text);
  if (m == nullptr || std::equal(c, c + 4, before)) return;
  // The turn is a rotation of the corners (a face of three distinct ones,
  // its coinciding pair moved last): the one that gives c.
  for (int s = 1; s < 4; ++s) {
    bool match = true;
    for (int q = 0; q < 4 && match; ++q) match = c[q] == before[(q + s) % 4];
    if (!match) continue;
    const hxint old[4] = {m[0], m[1], m[2], m[3]};
    for (int q = 0; q < 4; ++q) m[q] = old[(q + s) % 4];
    return;
  }
}

void tractionleft(std::string_view setname, std::string_view why) {
  const std::size_t n = setname.find_last_not_of(' ');
  putmsgtext(" warning - face set " + std::string(setname.substr(0, n == std::string_view::npos ? 0 : n + 1)) +
             " of a traction load " + std::string(why) + ": the traction is not written");
}

}  // namespace hx
