// The constraint and contact sections of the ALE3D deck: see aleconstr.h.
#include "output/ale3d/aleconstr.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/features/planes.h"
#include "analysis/options/dynaopts.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/ale3d/aleloads.h"
#include "output/deckreals.h"
#include "output/lsdyna/bodyloads.h"
#include "output/lsdyna/constrcards.h"
#include "output/lsdyna/initvel.h"
#include "output/lsdyna/rigidwalls.h"
#include "output/mpcgather.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// ALE3D's code of a direction mask (4 x, 2 y, 1 z): 0 none, 1 x, 2 y, 3
// z, 4 x and y, 5 y and z, 6 z and x, 7 all three.
constexpr hxint maskcode[8] = {0, 3, 2, 5, 1, 6, 4, 7};

std::string real10(double v) { return keptreal10(v, "data"); }

void symmplanes(Alesection& s) {
  // Only the planes in a general direction: those along an axis or of the
  // "vector" option hold their nodes by the node codes.
  for (hxint p = 1; p <= planetable.count; ++p) {
    const Planerec& r = planetable.plane[p];
    if (std::memcmp(r.type, "symm    ", 8) != 0 || r.orient != 0) continue;
    s.add("(1p,3(e10.3,1x))", {r.v[3], r.v[4], r.v[5]});
    ++s.cards;
  }
}

void walls(const Mergedmesh& mesh, Alesection& s) {
  const Stonewalls w = stonewalls(mesh);
  for (const Stonewall& sw : w.walls) {
    const double* v = planetable.plane[sw.plane].v;
    const std::string a = real10(v[0]), b = real10(v[1]), c = real10(v[2]);
    const std::string d = real10(v[0] + v[3]), e = real10(v[1] + v[4]), f = real10(v[2] + v[5]);
    s.add("(i10,1x,6(a10,1x))", {static_cast<hxint>(sw.nodes.size()), a, b, c, d, e, f});
    hxint running = 0;
    for (const hxint n : sw.nodes) s.add("(2(i10,1x))", {++running, n});
    ++s.cards;
  }
  if (!w.invalid.empty())
    putmsgtext(" warning - " + msgi(static_cast<hxint>(w.invalid.size()), 8) +
               " stonewall nodes name no stonewall: they are left out");
  if (w.lost > 0) putmsgtext(" warning - " + msgi(w.lost, 8) + " stonewall nodes not in the deck are left out");
}

void constraintsets(const Mergedmesh& mesh, Alesection& s) {
  const hxint joints = meshjointcount(mesh);
  hxint rotations = 0;
  for (hxint j = 1; j <= joints; ++j) {
    if (meshjointword(mesh, j, 1) != 10) continue;
    const std::vector<hxint> nodes = jointmergednodes(mesh, j);
    const auto k = static_cast<hxint>(nodes.size());
    if (k <= 1) {
      putmsgtext(" warning - nodal constraint set " + msgi(j, 3) + " has only " + msgi(k, 1) + " nodes - ignored");
      continue;
    }
    // A set's code couples translations alone: its rotations are named as
    // left out, and a set of rotations alone has no card.
    if (meshjointword(mesh, j, 18) != 0) {
      ++rotations;
      if ((meshjointword(mesh, j, 19) & 7) == 0) continue;
    }
    std::vector<Fmtval> items;
    items.emplace_back(k);
    items.emplace_back(maskcode[meshjointword(mesh, j, 19) & 7]);
    for (const hxint n : nodes) items.emplace_back(n);
    fmtlinesto(s.lines, "(i10,i5,/,10i10,/,10i10)", items);
    ++s.cards;
  }
  jointrotationsleft(rotations, Outcode::ale3d, "nodal constraint sets");
}

// The sliding interfaces of types 0 to 11 that keep a face on a side: a
// face of fewer than three distinct nodes, or with a node not in the deck,
// is dropped (the first ten warned of), so that the counts of the control
// card are the faces written. A type the deck has no form for (0 and 5 to
// 11) is written as type 3, after a warning; 5 to 11 without parameters.
// One of a type above 11 with members is named in a warning.
void interfaces(const Mergedmesh& mesh, Alesection& s) {
  const hxint ni = mesh.interfaces;
  if (ni <= 0) return;
  uncarriedinterfaces("ALE3D", [](hxint type) { return type >= 0 && type <= 11; });
  std::vector<std::array<std::vector<std::array<hxint, 4>>, 2>> sides(static_cast<std::size_t>(ni) + 1);
  Warnlimit degenerate;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4slideseg) continue;
    const hxint n = f[Fc4w::siface], side = f[Fc4w::siside];
    if (n < 1 || n > ni || (side != 0 && side != 1)) continue;
    const hxint type = static_cast<hxint>(mesh.interfaceword(n, 1));
    if (type < 0 || type > 11) continue;
    std::array<hxint, 4> c{};
    int distinct = 0;
    bool indeck = true;
    for (int q = 0; q < 4; ++q) {
      c[static_cast<std::size_t>(q)] = mesh.nodes.merged(f[q]);
      indeck = indeck && c[static_cast<std::size_t>(q)] > 0;
      distinct += std::find(c.begin(), c.begin() + q, c[static_cast<std::size_t>(q)]) == c.begin() + q ? 1 : 0;
    }
    if (!indeck || distinct < 3) {
      if (degenerate.take(n, "sliding interfaces")) {
        degenerate.say(" warning - degenerate sliding interface " + msgi(n, 3) + " with nodes");
        for (const std::string& l : fmtlines("(2x,4(i9))", {c[0], c[1], c[2], c[3]})) degenerate.say(l);
      }
      continue;
    }
    sides[static_cast<std::size_t>(n)][static_cast<std::size_t>(side)].push_back(c);
  }
  std::vector<hxint> written;
  for (hxint n = 1; n <= ni; ++n) {
    const auto& sd = sides[static_cast<std::size_t>(n)];
    if (sd[0].empty() && sd[1].empty()) continue;
    hxint type = static_cast<hxint>(mesh.interfaceword(n, 1));
    double p[3] = {mesh.interfaceword(n, 2), mesh.interfaceword(n, 3), mesh.interfaceword(n, 4)};
    if (type == 0 || type >= 5) {
      putmsgtext(" warning - slide surface " + msgi(n, 10) + " not defined");
      if (type >= 5) p[0] = p[1] = p[2] = 0.0;
      type = 3;
    }
    s.add("(1p,2(i10,1x),i10,1x,3(e10.3,1x))",
          {static_cast<hxint>(sd[0].size()), static_cast<hxint>(sd[1].size()), type, p[0], p[1], p[2]});
    written.push_back(n);
    ++s.cards;
  }
  for (const hxint n : written)
    for (const auto& faces : sides[static_cast<std::size_t>(n)]) {
      hxint number = 0;
      for (const auto& c : faces) s.add("(5(i10,1x))", {++number, c[0], c[1], c[2], c[3]});
    }
  degenerate.close(" warning - " + msgi(degenerate.count(), 3) + " degenerate slide surfaces removed");
}

}  // namespace

void Alesection::add(std::string_view format, std::initializer_list<Fmtval> items) {
  fmtlinesto(lines, format, std::span<const Fmtval>(items.begin(), items.size()), keepfor("data"));
}

void putsection(Deck& deck, const Alesection& s) {
  for (const std::string& l : s.lines) deck.line(l);
}

Aleconstr aleconstr(const Mergedmesh& mesh, hxint constant) {
  Aleconstr a;
  symmplanes(a.symm);
  walls(mesh, a.ston);
  constraintsets(mesh, a.ncon);
  interfaces(mesh, a.slide);
  // Each base motion on its own curve, one given none on the deck's
  // constant curve (never the model's curve 1 unasked).
  const std::array<Bodydir, 6> base = bodydirs(mesh);
  for (int k = 0; k < 6; ++k) {
    const Bodydir& d = base[static_cast<std::size_t>(k)];
    if (d.sf == 0.0) continue;
    a.flags[k] = 1;
    a.base.add("(1p,i5,e10.3)", {d.curve >= 1 ? d.curve : constant, d.sf});
    ++a.base.cards;
  }
  for (hxint p = 1; p <= mesh.npoints(); ++p) {
    if (mesh.pointword(p, 1) != 1.0) continue;
    a.deton.add("(1p,e10.3,1x,i10,1x,3(e10.3,1x))",
                {mesh.pointword(p, 6), satint(mesh.pointword(p, 5)), mesh.pointword(p, 2), mesh.pointword(p, 3),
                 mesh.pointword(p, 4)});
    ++a.deton.cards;
  }
  return a;
}

void ale3dvel0(const Mergedmesh& mesh, Deck& deck, hxint nextra) {
  if (!mesh.velocities) return;
  const Initvels iv = gatherinitvel(mesh);
  const hxint n = mesh.nodes.nmerged;
  std::vector<std::string> lines;
  for (hxint m = 1; m <= n; ++m) {
    const double* w = &iv.v[static_cast<std::size_t>(3 * (m - 1))];
    const Fmtval items[] = {m, w[0], w[1], w[2]};
    lines.clear();
    fmtlinesto(lines, "(1p,i10,1x,3(e10.3,1x))", items, keepfor("initial velocity"));
    for (const std::string& l : lines) deck.line(l);
  }
  for (hxint e = 1; e <= nextra; ++e)
    for (const std::string& l : fmtlines("(1p,i10,1x,3(e10.3,1x))", {n + e, 0.0, 0.0, 0.0})) deck.line(l);
  if (iv.lost > 0) putmsgtext(" warning - " + msgi(iv.lost, 8) + " initial velocities on nodes not in the deck are left out");
}

}  // namespace hx
