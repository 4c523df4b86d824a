// The ANSYS oblique symmetry planes: see anssymm.h.
#include "output/ansys/anssymm.h"

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/features/planes.h"
#include "core/textfmt.h"
#include "output/cardtext.h"
#include "output/symmtab.h"

namespace hx {

namespace {

// A local system written in this deck: its number, origin and angles. The
// systems belong to the deck: a second deck writes its own.
struct Localsys {
  // The number that the LOCAL card gives the system and that DSYM cards name.
  hxint number;
  double origin[3];
  double theta, phi;
};

// The angle in degrees; -0 as 0.
double degrees(double radians) {
  // atan2 and asin give radians, while the LOCAL card takes degrees.
  const double a = radians * 180.0 / std::numbers::pi;
  return a == 0.0 ? 0.0 : a;
}
// A plain minus would turn 0.0 into -0.0 and bring back the sign that degrees() drops.
double negated(double a) { return a == 0.0 ? 0.0 : -a; }

}  // namespace

// Works in two passes: the first gathers the deck nodes on each plane, the second writes the cards
// plane by plane. Planes with orient 1, 2 or 3 get no cards here, and neither does a plane that
// holds no deck node.
void anssymm(const Ansdeck& d) {
  const Planetable& t = planetable;
  // The deck nodes on each plane, by plane number, ascending.
  std::vector<std::vector<hxint>> onplane(static_cast<std::size_t>(t.count + 1));
  bool any = false;
  for (hxint p = 1; p <= t.count; ++p) {
    const Planerec& r = t.plane[p];
    any |= wordis(r.type, "symm") && r.orient != 1 && r.orient != 2 && r.orient != 3;
  }
  // Without an oblique plane the walk over all deck nodes is spared.
  if (!any) return;
  for (hxint k = 1; k <= d.ndeck; ++k) {
    // inverse is indexed from 0 and holds node numbers from 1, while coord takes an index from 0,
    // hence both subtractions: deck node 1 reads inverse[0], and a 7 there gives i = 6.
    const std::size_t i = static_cast<std::size_t>(d.inverse[static_cast<std::size_t>(k - 1)] - 1);
    const double x = d.coord(i, 0), y = d.coord(i, 1), z = d.coord(i, 2);
    hxint list[symmlistmax], n = 0;
    symmonplanes(x, y, z, list, n);
    if (n == 0) continue;
    hxint flags[6] = {};
    // Only the magnitude of the result matters here: it bounds the walk over list, which the
    // array's capacity also limits.
    const hxint m = std::abs(symmcombine(x, y, z, list, n, flags));
    for (hxint e = 0; e < m && e < symmlistmax; ++e) {
      const hxint p = symmplane(list[e]);
      // k only grows, so comparing it with the last entry is enough to keep a node from entering a
      // plane's list twice.
      if (p >= 1 && p <= t.count && (onplane[static_cast<std::size_t>(p)].empty() ||
                                     onplane[static_cast<std::size_t>(p)].back() != k))
        onplane[static_cast<std::size_t>(p)].push_back(k);
    }
  }
  std::vector<Localsys> systems;
  bool written = false;
  for (hxint p = 1; p <= t.count; ++p) {
    const Planerec& r = t.plane[p];
    if (!wordis(r.type, "symm") || r.orient == 1 || r.orient == 2 || r.orient == 3) continue;
    const std::vector<hxint>& nodes = onplane[static_cast<std::size_t>(p)];
    if (nodes.empty()) continue;
    deckput("C***     SYMMETRY PLANE " + ansfield(p, 3, "the plane number field", "the symmetry plane comments") + "     ***");
    // Indexed by deck number from 1; slot 0 stays unused.
    std::vector<char> marks(static_cast<std::size_t>(d.ndeck) + 1, 0);
    for (const hxint k : nodes) marks[static_cast<std::size_t>(k)] = 1;
    ansselect("NSEL", "NODE", marks, idoffsets.nodes);
    const double nx = r.v[3], ny = r.v[4], nz = r.v[5];
    double theta = 0.0, phi = 0.0;
    // For a normal nearly along z, the x and y parts are too small to give a meaningful theta, and
    // rounding could push nz past 1, where asin gives NaN; so theta stays 0 and phi is set
    // outright.
    if (std::fabs(nz) > 0.99999) {
      phi = nz > 0 ? 90.0 : -90.0;
    } else {
      // theta is measured from the y axis towards x: a normal of (0.6, 0.8, 0) gives about 36.87
      // degrees, with phi 0.
      theta = nx == 0.0 && ny == 0.0 ? 0.0 : degrees(std::atan2(nx, ny));
      phi = degrees(std::asin(nz));
    }
    hxint number = 0;
    // Planes that agree exactly in origin and angles share one system: if planes 2 and 5 do, plane
    // 2 writes LOCAL 12 and plane 5 reuses 12 without a second LOCAL.
    for (const Localsys& s : systems)
      if (s.origin[0] == r.v[0] && s.origin[1] == r.v[1] && s.origin[2] == r.v[2] && s.theta == theta && s.phi == phi)
        number = s.number;
    if (number == 0) {
      number = p + 10;
      systems.push_back({number, {r.v[0], r.v[1], r.v[2]}, theta, phi});
      deckput("    LOCAL," + ansfield(number, 2, "the KCN field", "the LOCAL commands") + ",0," + ansreal(r.v[0], 13, 6) + "," + ansreal(r.v[1], 13, 6) + "," +
              ansreal(r.v[2], 13, 6) + "," + ansfree(fmtf(negated(theta), 7, 2), negated(theta)) + "," + fmtf(0.0, 7, 2) + "," +
              ansfree(fmtf(negated(phi), 7, 2), negated(phi)));
    }
    written = true;
    // ALL means the nodes selected above, so the selection must come before these cards. UX is the
    // freedom that gets no card.
    if (r.orient == 4) {
      for (const char* dof : {"UY", "UZ", "ROTX", "ROTY", "ROTZ"}) deckput(std::string("    D,ALL,") + dof + ",0.0");
    } else {
      deckput("    DSYM,SYMM,Y," + ansfield(number, 3, "the KCN field", "the DSYM commands"));
    }
  }
  // LOCAL makes its system the active one, so the global Cartesian system is restored once after
  // the last plane.
  if (written) deckput("  CSYS,0");
}

}  // namespace hx
