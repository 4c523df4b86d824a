// The ALE3D deck: see ale3d.h.
#include "output/ale3d/ale3d.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/brickshape.h"
#include "core/elemgeom.h"
#include "core/gensettings.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/ale3d/aleconstr.h"
#include "output/ale3d/alesets.h"
#include "output/ale3d/alethermal.h"
#include "output/ale3d/aleloads.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/deckreals.h"
#include "output/degen.h"
#include "output/flowsvc.h"
#include "output/cardtext.h"
#include "output/fmtlist.h"
#include "output/nosection.h"
#include "input/warnlimit.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The 24 orientations of a hexahedron, searched in this order: for new
// positions 1-8 the old corner that moves there.
constexpr std::array<std::array<int, 8>, 24> orient = {{
    {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 1, 6, 7, 8, 5}, {3, 4, 1, 2, 7, 8, 5, 6}, {4, 1, 2, 3, 8, 5, 6, 7},
    {1, 4, 8, 5, 2, 3, 7, 6}, {4, 8, 5, 1, 3, 7, 6, 2}, {8, 5, 1, 4, 7, 6, 2, 3}, {5, 1, 4, 8, 6, 2, 3, 7},
    {5, 8, 7, 6, 1, 4, 3, 2}, {8, 7, 6, 5, 4, 3, 2, 1}, {7, 6, 5, 8, 3, 2, 1, 4}, {6, 5, 8, 7, 2, 1, 4, 3},
    {2, 6, 7, 3, 1, 5, 8, 4}, {6, 7, 3, 2, 5, 8, 4, 1}, {7, 3, 2, 6, 8, 4, 1, 5}, {3, 2, 6, 7, 4, 1, 5, 8},
    {8, 4, 3, 7, 5, 1, 2, 6}, {4, 3, 7, 8, 1, 2, 6, 5}, {3, 7, 8, 4, 2, 6, 5, 1}, {7, 8, 4, 3, 6, 5, 1, 2},
    {1, 5, 6, 2, 4, 8, 7, 3}, {5, 6, 2, 1, 8, 7, 3, 4}, {6, 2, 1, 5, 7, 3, 4, 8}, {2, 1, 5, 6, 3, 4, 8, 7}}};

constexpr double unset = -3.16e18;

// The node cards' coordinate field: the 1PE form of d significant digits
// widened to 20 columns by zeros before its exponent.
void coordfield(std::string& line, double v, int d) {
  std::string f = fmtpe(v, d + 6, d - 1);
  if (f.size() >= 4 && 14 - d > 0) f.insert(f.size() - 4, static_cast<std::size_t>(14 - d), '0');
  line += f;
}

// The code of three constraint digits as ALE3D numbers them: 0 none, 1 x,
// 2 y, 3 z, 4 x and y, 5 y and z, 6 z and x, 7 all three.
int fixcode(hxint a, hxint b, hxint c) {
  static constexpr int t[8] = {0, 3, 2, 5, 1, 6, 4, 7};
  return t[4 * (a != 0) + 2 * (b != 0) + (c != 0)];
}

std::string nodecard(hxint k, int trans, double x, double y, double z, int rot, int d) {
  std::string line = fmti(k, 8) + " " + fmtf(trans, 3, 0) + " ";
  coordfield(line, x, d);
  line += " ";
  coordfield(line, y, d);
  line += " ";
  coordfield(line, z, d);
  line += " " + fmtf(rot, 3, 0);
  if (line.size() > 79) line.resize(79);
  return line;
}

}  // namespace

bool alesolid(const Mergedmesh& mesh, const Nodexyz& xyz, const Brick8& b, hxint n[8]) {
  const Mergednodes& nd = mesh.nodes;
  for (int q = 0; q < 8; ++q) n[q] = nd.merged(b.nodes[q]);
  hxint distinct[8];
  int count = 0;
  for (int q = 0; q < 8; ++q)
    if (std::find(distinct, distinct + count, n[q]) == distinct + count) distinct[count++] = n[q];
  if (count == 8) {
    if (nodejac(xyz, n) < 0.0)
      for (int q = 0; q < 4; ++q) std::swap(n[q], n[q + 4]);
    return true;
  }
  if (count == 6) {
    for (const auto& row : orient) {
      hxint p[8];
      for (int q = 0; q < 8; ++q) p[q] = n[row[static_cast<std::size_t>(q)] - 1];
      if (p[2] != p[6] || p[3] != p[7]) continue;
      const bool neg = nodejac(xyz, p) < 0.0;
      const hxint w[8] = {neg ? p[1] : p[5], neg ? p[5] : p[1], neg ? p[4] : p[0], neg ? p[0] : p[4],
                          p[2], p[2], p[3], p[3]};
      std::copy(w, w + 8, n);
      return true;
    }
    (void)brickformturn(xyz, n);
    return false;
  }
  if (count == 4) {
    double c[4][3];
    for (int q = 0; q < 4; ++q) xyz.at(distinct[q], c[q]);
    double u[3], v[3], w[3];
    for (int a = 0; a < 3; ++a) {
      u[a] = c[2][a] - c[1][a];
      v[a] = c[0][a] - c[1][a];
      w[a] = c[3][a] - c[1][a];
    }
    const double nrm[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double sgn = w[0] * nrm[0] + w[1] * nrm[1] + w[2] * nrm[2];
    const hxint t[8] = {distinct[0], sgn < 0 ? distinct[2] : distinct[1], sgn < 0 ? distinct[1] : distinct[2],
                        distinct[3], distinct[3], distinct[3], distinct[3], distinct[3]};
    std::copy(t, t + 8, n);
    return true;
  }
  // A pyramid has no written form (it is warned of), but it goes base first
  // and apex last, turned where it came inside out; any other collapse (an
  // edge drawn to a point) is written in its brick form, the right way out.
  bool turned = false;
  if (count != 5 || !pyramidnodes(xyz, n, turned)) (void)brickformturn(xyz, n);
  return false;
}

std::vector<std::int32_t> alesolidorder(const Mergedmesh& mesh) {
  const Firstxyz xyz(mesh.nodes);
  // Each accepted brick's record with the rank of its material among the
  // materials met, sorted by material: 8 bytes a brick while sorting.
  std::map<hxint, std::int32_t> rank;
  struct Keyed {
    std::int32_t mat, rec;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<std::size_t>(mesh.counts.nbrick8));
  Warnlimit degenerate;
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] == 0) return;
    hxint n[8];
    if (!alesolid(mesh, xyz, b, n) && degenerate.take())
      degenerate.say(" warning - solid element number " + msgi(static_cast<hxint>(keyed.size()) + 1, 8) + " is degenerate");
    keyed.push_back({rank.try_emplace(b.mat, static_cast<std::int32_t>(rank.size())).first->second,
                     static_cast<std::int32_t>(r)});
  });
  degenerate.close(" warning - there were " + msgi(degenerate.count(), 8) + " degenerate solid elements");
  std::vector<std::int32_t> byrank(rank.size());
  {
    std::int32_t k = 0;
    for (const auto& [m, first] : rank) byrank[static_cast<std::size_t>(first)] = k++;
  }
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    return byrank[static_cast<std::size_t>(a.mat)] < byrank[static_cast<std::size_t>(b.mat)];
  });
  std::vector<std::int32_t> order(keyed.size());
  for (std::size_t k = 0; k < keyed.size(); ++k) order[k] = keyed[k].rec;
  return order;
}

std::vector<Alesolid> alesolids(const Mergedmesh& mesh) {
  const std::vector<std::int32_t> order = alesolidorder(mesh);
  const Firstxyz xyz(mesh.nodes);
  // The sequence number of each record among the accepted bricks.
  std::vector<std::int32_t> seq(static_cast<std::size_t>(std::max<hxint>(mesh.counts.brick8recs, 0)) + 1, 0);
  {
    std::vector<std::int32_t> recs(order);
    std::sort(recs.begin(), recs.end());
    for (std::size_t k = 0; k < recs.size(); ++k) seq[static_cast<std::size_t>(recs[k])] = static_cast<std::int32_t>(k + 1);
  }
  std::vector<Alesolid> solids;
  solids.reserve(order.size());
  for (const std::int32_t r : order) {
    Brick8 b{};
    mesh.bricks8(r, 1, &b);
    Alesolid s{seq[static_cast<std::size_t>(r)], b.mat, {}, r};
    (void)alesolid(mesh, xyz, b, s.n);
    solids.push_back(s);
  }
  return solids;
}

void wrtale3d(const Mergedmesh& mesh, Deck& deck) {
  unsetreset();
  // The services the sections share read the view of the deck's scope.
  const Deckscope scope(deck, mesh);
  const Mergednodes& nd = mesh.nodes;
  const Firstxyz xyz(nd);
  const Dynaopt& o = dynaopt();
  const hxint nout = nd.nmerged;
  // The beams' extra orientation nodes: a beam without a third node whose
  // orientation point is given.
  std::vector<std::array<double, 3>> extra;
  hxint rec[30];
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    mesh.beam2(r, rec);
    if (rec[Bm2w::nodes] <= 0 || rec[Bm2w::mat] <= 0 || rec[Bm2w::orient] != 0) continue;
    const double p[3] = {std::bit_cast<double>(rec[17]), std::bit_cast<double>(rec[18]), std::bit_cast<double>(rec[19])};
    if (p[0] != unset && p[1] != unset && p[2] != unset) extra.push_back({p[0], p[1], p[2]});
  }
  if (mesh.counts.brick8recs > std::numeric_limits<std::int32_t>::max()) {
    putmsgtext(" error - the ALE3D deck takes at most " + std::to_string(std::numeric_limits<std::int32_t>::max()) +
               " solid elements: no deck is written");
    setdeckfailed(1);
    return;
  }
  const std::vector<std::int32_t> solids = alesolidorder(mesh);
  // The beams and shells the sections write, counted as they pass them.
  hxint beams = 0, shells = 0;
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    mesh.beam2(r, rec);
    if (rec[Bm2w::nodes] > 0 && rec[Bm2w::mat] > 0) ++beams;
  }
  {
    hxint f4[17];
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f4);
      if (f4[Fc4w::mat] > 0 && f4[Fc4w::kind] != -1) ++shells;
    }
  }

  // The sections after the loads, made before the control cards that
  // count them. By brick record the solid's number in the deck.
  std::vector<std::int32_t> solidat(static_cast<std::size_t>(std::max<hxint>(mesh.counts.brick8recs, 0)) + 1, 0);
  for (std::size_t e = 0; e < solids.size(); ++e) solidat[static_cast<std::size_t>(solids[e])] = static_cast<std::int32_t>(e) + 1;
  const Deckcurves curves = alecurves(mesh);
  const Aleconstr con = aleconstr(mesh, curves.constant);
  const Alethermal th = alethermal(mesh, solidat);
  const Alesets sets = alesets(mesh, solidat, static_cast<hxint>(solids.size()));
  const Aleloadcounts loads = aleloadcounts(mesh, curves);
  // The control cards made before the first line: an integer too wide for
  // its columns (the material count and the options in four, the load
  // curves in five) refuses the deck there, never a field of asterisks.
  const hxint counts[] = {mesh.mats.count, nout + static_cast<hxint>(extra.size()),
                          static_cast<hxint>(solids.size()), beams, shells};
  std::vector<std::string> control;
  auto controlcard = [&](std::string_view format, std::initializer_list<Fmtval> items) {
    fmtlinesto(control, format, std::span<const Fmtval>(items.begin(), items.size()), keepfor("control"));
  };
  controlcard("(1p,1x,i4,5(1x,i10),4(1x,i4))",
              {counts[0], counts[1], counts[2], counts[3], counts[4], 0, 0, con.symm.cards, 0, 0});
  controlcard("(3i8,1x,i4,1x,'0',1x,6i8)", {sets.nodes.cards, sets.elems.cards, sets.faces.cards, o.brodeflag,
                                           th.hgen.cards, th.temps.cards, th.tbc.cards, th.flux.cards, th.conv.cards,
                                           th.rad.cards});
  controlcard("(1x,i5,5(1x,i9),1x,i1,1x,i5,6(1x,i1),2(1x,i9))",
              {loads.curves, loads.forces, loads.pressures, loads.motions, con.ston.cards, con.ncon.cards,
               mesh.velocities ? 1 : 0, con.slide.cards, con.flags[0], con.flags[1], con.flags[2], con.flags[3],
               con.flags[4], con.flags[5], 0, con.deton.cards});
  controlcard("(3(1x,e10.3),1x,'0 0',1x,e10.3,1x,'0.',1x,i4,1x,e10.3)", {o.term, o.prti, o.plti, o.itss, o.teo, o.tssf});
  // (Its last count is that of the non-reflecting boundary segments, of
  // which the deck has no card: 0, the segments named as left out.)
  controlcard("(7(i4,1x),'0',1x,i4,1x,'0',1x,5(i4,1x),'0')",
              {0, 0, 0, 0, 0, o.lcmax, 0, o.ssdm, 0, o.stup, o.stss, o.sfor, 0});
  if (deckintrefused()) return;

  putmsgtext(" creating ALE3D input deck");
  auto card = [&](std::string_view format, std::initializer_list<Fmtval> items) {
    std::vector<std::string> lines;
    fmtlinesto(lines, format, std::span<const Fmtval>(items.begin(), items.size()), keepfor("data"));
    for (const std::string& l : lines) deck.line(l);
  };
  deck.line(std::string(titles.output, 72) + "Hexmaker");
  for (const std::string& l : control) deck.line(l);

  // The nodes, each merged number once, its coordinates within the zero
  // tolerance written as 0 (the model's own kept).
  const int d = static_cast<int>(std::clamp<hxint>(gensettings().ndigits, 5, 14));
  deckfigures(d);
  const double tol = coordtol.zerotol;
  for (hxint k = 1; k <= nout; ++k) {
    const hxint i = nd.first(k);
    const hxint c = nd.code(k);
    auto dig = [&](int at) { return (c >> (3 * at)) & 7; };
    deck.line(nodecard(k, fixcode(dig(0), dig(1), dig(2)), tolcoord(nd.x(i), tol), tolcoord(nd.y(i), tol),
                       tolcoord(nd.z(i), tol), fixcode(dig(3), dig(4), dig(5)), d));
  }
  for (std::size_t e = 0; e < extra.size(); ++e)
    deck.line(nodecard(nout + static_cast<hxint>(e) + 1, 7, extra[e][0], extra[e][1], extra[e][2], 7, d));

  // The solids by material.
  hxint num = 0;
  for (const std::int32_t r : solids) {
    Brick8 b{};
    mesh.bricks8(r, 1, &b);
    hxint n[8];
    (void)alesolid(mesh, xyz, b, n);
    std::string line = fmti(++num, 10) + " " + fmti(b.mat, 6);
    for (const hxint v : n) line += fmti(v, 11);
    deck.line(line);
  }
  // The beams.
  if (beams > 0) {
    Warnlimit bad;
    hxint number = 0, nextra = 0;
    for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
      mesh.beam2(r, rec);
      if (rec[Bm2w::nodes] <= 0 || rec[Bm2w::mat] <= 0) continue;
      ++number;
      const hxint n1 = nd.merged(rec[Bm2w::nodes]), n2 = nd.merged(rec[Bm2w::nodes + 1]);
      hxint n3 = rec[Bm2w::orient] > 0 ? nd.merged(rec[Bm2w::orient]) : 0;
      if (n1 == n2 && bad.take()) bad.say(" warning - beam element " + msgi(number, 8) + " is degenerate");
      if (n3 == 0) {
        const double p[3] = {std::bit_cast<double>(rec[17]), std::bit_cast<double>(rec[18]), std::bit_cast<double>(rec[19])};
        if (p[0] != unset && p[1] != unset && p[2] != unset) n3 = nout + ++nextra;
        else if (bad.take()) bad.say(" warning - beam element " + msgi(number, 8) + " has no orientation node");
      }
      double sv[4];
      for (int q = 0; q < 4; ++q) sv[q] = std::max(0.0, std::bit_cast<double>(rec[Bm2w::sect + q]));
      card("(1p,5(1x,i10),4(1x,e8.2))", {number, rec[Bm2w::mat], n1, n2, n3, sv[0], sv[1], sv[2], sv[3]});
    }
    bad.close(" there are " + msgi(bad.count(), 8) + " bad beam element conditions");
  }
  // The shells, a triangle's repeated corner turned to the last places.
  if (shells > 0) {
    Warnlimit bad;
    // A shell card holds its own thicknesses alone.
    Nosection thickless = Nosection::shells("their element cards give a thickness of 0.0");
    hxint number = 0;
    hxint f4[17];
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f4);
      if (f4[Fc4w::mat] <= 0 || f4[Fc4w::kind] == -1) continue;
      ++number;
      hxint c[4];
      double t[4];
      for (int q = 0; q < 4; ++q) {
        c[q] = nd.merged(f4[Fc4w::nodes + q]);
        t[q] = std::bit_cast<double>(f4[Fc4w::thick + q]);
      }
      if (nothickness(t)) thickless.add(f4[Fc4w::mat]);
      int turn = 0;
      int distinct = 0;
      for (int q = 0; q < 4; ++q) distinct += std::find(c, c + q, c[q]) == c + q ? 1 : 0;
      if (distinct == 3) {
        if (c[2] == c[3]) turn = 0;
        else if (c[3] == c[0]) turn = 1;
        else if (c[1] == c[2]) turn = 3;
        else if (c[0] == c[1]) turn = 2;
        else turn = -1;
      }
      if (distinct < 3 || turn < 0) {
        if (bad.take()) bad.say(" warning - shell element " + msgi(number, 8) + " is degenerate");
        turn = 0;
      }
      hxint cc[4];
      double tt[4];
      for (int q = 0; q < 4; ++q) {
        cc[q] = c[(q + turn) % 4];
        tt[q] = t[(q + turn) % 4];
      }
      card("(1p,i10,1x,i10,4(1x,i10),/,4(1x,e10.3))", {number, f4[Fc4w::mat], cc[0], cc[1], cc[2], cc[3], tt[0], tt[1], tt[2], tt[3]});
    }
    bad.close(" there are " + msgi(bad.count(), 8) + " bad shell element conditions");
    thickless.close();
  }
  putsection(deck, con.symm);
  ale3dloads(mesh, deck, loads);
  putsection(deck, con.ston);
  putsection(deck, con.ncon);
  ale3dvel0(mesh, deck, static_cast<hxint>(extra.size()));
  putsection(deck, con.slide);
  putsection(deck, con.base);
  putsection(deck, con.deton);
  for (const Alesection* s : {&th.hgen, &th.temps, &th.tbc, &th.flux, &th.conv, &th.rad, &sets.nodes, &sets.elems,
                              &sets.faces})
    putsection(deck, *s);
  unsetwarn();
}

}  // namespace hx
