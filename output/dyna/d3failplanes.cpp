// The symmetry planes with failure of both decks: for each "syf" plane
// that holds segments, its card (the count, its point and the point at the
// end of its normal) and a card for each segment with its failure stress.
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/features/planes.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/dyna/d3cards.h"
#include "output/dyna/lsfmats.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint failureface = -15;  // face condition "syf": word 6 the plane, word 7 the failure stress

bool syfplane(hxint p) {
  if (p < 1 || p > planetable.count) return false;
  return std::memcmp(planetable.plane[p].type, "syf     ", 8) == 0;
}

}  // namespace

Cardgroup d3failplanes(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  const bool d3 = kind == Deckkind::dyna3d;
  // The segments of each plane on nodes of the deck, in file order (the
  // fixed LS-DYNA deck puts the failure copies of a split shell in their
  // place; DYNA3D takes the merged nodes).
  struct Segment {
    hxint nodes[4];
    double stress;
  };
  std::vector<std::vector<Segment>> segs(static_cast<std::size_t>(std::max<hxint>(planetable.count, 0) + 1));
  hxint lost = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != failureface || !syfplane(f[5])) continue;
    Segment s{{}, std::bit_cast<double>(f[6])};
    bool indeck = true;
    if (d3) {
      for (int q = 0; q < 4; ++q) {
        s.nodes[q] = mesh.nodes.merged(f[q]);
        indeck = indeck && s.nodes[q] > 0;
      }
    } else {
      indeck = facecorners(mesh, f, s.nodes);
    }
    if (!indeck) ++lost;
    else segs[static_cast<std::size_t>(f[5])].push_back(s);
  }
  Lsfreals t;
  Warnlimit warned;
  for (hxint p = 1; p <= planetable.count; ++p) {
    const std::vector<Segment>& list = segs[static_cast<std::size_t>(p)];
    if (list.empty()) continue;
    if (g.cards == 0)
      g.add(headingfor(kind, "('*',/,'*---------------------',' SYMMETRY PLANES WITH FAILURE ','----------------------*',/,'*')"),
            {});
    ++g.cards;
    const double* v = planetable.plane[p].v;
    const auto n = static_cast<hxint>(list.size());
    if (d3) g.add("(1p,i5,7e10.3)", {n, v[0], v[1], v[2], v[0] + v[3], v[1] + v[4], v[2] + v[5]});
    else g.add("(i5,6a10)", {n, t(v[0]), t(v[1]), t(v[2]), t(v[0] + v[3]), t(v[1] + v[4]), t(v[2] + v[5])});
    hxint m = 0;
    for (Segment s : list) {
      ++m;
      if (!faceturnlast(s.nodes) && warned.take())
        warned.say(" warning - symmetry plane with failure " + msgi(p, 3) + " segment " + msgi(m, 6) + " is degenerate");
      if (d3) g.add("(1p,5i8,e10.3)", {m, s.nodes[0], s.nodes[1], s.nodes[2], s.nodes[3], s.stress});
      else g.add("(5i5,a10)", {m, s.nodes[0], s.nodes[1], s.nodes[2], s.nodes[3], t(s.stress)});
    }
  }
  warned.close(" There were " + msgi(warned.count(), 9) + " symmetry plane with failure conditions");
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " symmetry plane with failure segments on nodes not in the deck are not written");
  return g;
}

}  // namespace hx
