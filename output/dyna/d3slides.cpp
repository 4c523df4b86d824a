// The sliding interface group of the fixed-column decks: a header card
// for each interface, then the slave and master sides of each as lists of
// segments or of nodes. The counts a header announces are the sizes of the
// lists written after it, and a side list follows only an interface whose
// header the deck holds.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/features/slideifs.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/contactcards.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/numbergaps.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint slavenodekind = 43;  // nodal condition: a slave node of an interface, word 2 the interface

// A segment of a side: its four deck nodes (failure copies in their place)
// and the four values of words 10-13 of its record.
struct Segment {
  hxint nodes[4] = {};
  double values[4] = {};
};
// The two sides of an interface: its segments, its marked slave nodes.
struct Sides {
  std::vector<Segment> segs[2];
  std::vector<hxint> marked;
};

int distinct(const hxint c[4]) {
  int n = 0;
  for (int q = 0; q < 4; ++q) {
    bool seen = false;
    for (int p = 0; p < q; ++p) seen = seen || c[p] == c[q];
    n += seen ? 0 : 1;
  }
  return n;
}

// The segments of every interface, in file order, by side; lost counts
// those on nodes not in the deck, and dropped those of fewer
// than three distinct nodes, which are left out.
std::vector<Sides> gathersides(const Mergedmesh& mesh, hxint& dropped, hxint& lost) {
  std::vector<Sides> s(static_cast<std::size_t>(std::max<hxint>(mesh.interfaces, 0)) + 1);
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4slideseg) continue;
    const hxint n = f[Fc4w::siface], side = f[Fc4w::siside];
    if (n < 1 || n > mesh.interfaces || (side != 0 && side != 1)) continue;
    Segment g;
    if (!facecorners(mesh, f, g.nodes)) {
      ++lost;
      continue;
    }
    if (distinct(g.nodes) < 3) {
      ++dropped;
      continue;
    }
    for (int q = 0; q < 4; ++q) g.values[q] = std::bit_cast<double>(f[9 + q]);
    s[static_cast<std::size_t>(n)].segs[side].push_back(g);
  }
  return s;
}

// The marked nodes of interface n with the four values of their records,
// the records read from the last: each node once, with its last record's.
struct Valuednode {
  hxint node = 0;
  double values[4] = {};
};
std::vector<Valuednode> valuednodes(const Mergedmesh& mesh, hxint n, const std::vector<hxint>& marked) {
  std::vector<char> left(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)) + 1, 0);
  for (const hxint m : marked) left[static_cast<std::size_t>(m)] = 1;
  std::vector<Valuednode> out;
  hxint rec[10];
  for (hxint r = mesh.counts.nodecondrecs; r >= 1; --r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != slavenodekind || rec[1] != n) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m <= 0 || m > mesh.nodes.nmerged || left[static_cast<std::size_t>(m)] == 0) continue;
    left[static_cast<std::size_t>(m)] = 0;
    Valuednode v{m, {}};
    for (int q = 0; q < 4; ++q) v.values[q] = std::bit_cast<double>(rec[2 + q]);
    out.push_back(v);
  }
  return out;
}

// A segment whose two neighbouring corners coincide turned so that the
// repeated node stands last: corners 1 = 2, 2 = 3 and 4 = 1 in that order.
void degenturn(hxint c[4]) {
  if (c[2] == c[3]) return;
  for (const int q : {0, 1, 3}) {
    if (c[q] != c[(q + 1) % 4]) continue;
    const hxint o[4] = {c[0], c[1], c[2], c[3]};
    for (int i = 0; i < 4; ++i) c[i] = o[(q + 2 + i) % 4];
    return;
  }
}

// What gathersides left out of the sides, said after the deck's
// interfaces.
void sidesleft(hxint dropped, hxint lost) {
  if (dropped > 0) putmsgtext(" warning - " + msgi(dropped, 3) + " degenerate slide surfaces removed");
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " interface segments on nodes not in the deck are left out");
}

std::string real10(double v) { return keptreal10(v, "sliding interface"); }
std::string real7(double v) { return keptreal(realfmt7, 7, v, "sliding interface"); }

// The type of an interface's word 1, 0 for a value no type can be.
hxint sitype(double w) { return std::isfinite(w) && std::fabs(w) < 1e9 ? static_cast<hxint>(w) : 0; }

bool nodeslave(hxint t, bool d3) { return (t > 4 && t < 8) || (!d3 && (t == 18 || t == 24 || t == 26)); }

Cardgroup d3slides(const Mergedmesh& mesh) {
  // A type past 12 has no header card, but 14 (written as 12) and the
  // one-dimensional slidelines (15), which have a group of their own.
  uncarriedinterfaces("DYNA3D", [](hxint t) { return (t >= 0 && t <= 12) || t == 14 || t == 15; });
  Cardgroup head, sides;
  hxint dropped = 0, lost = 0;
  std::vector<Sides> s = gathersides(mesh, dropped, lost);
  std::vector<std::int64_t> marks;
  for (hxint n = 1; n <= mesh.interfaces; ++n) {
    Sides& side = s[static_cast<std::size_t>(n)];
    const bool defined = n <= static_cast<hxint>(mesh.interfacedefs.size()) / Mergedmesh::interfacewords;
    hxint t = sitype(mesh.interfaceword(n, Sidw::type));
    if (t == 14) t = 12;
    if (t < 0 || t > 12) continue;
    const bool nodes = t >= 5 && t <= 8;
    if (nodes) side.marked = interfaceslaves(n, marks);
    const std::vector<Valuednode> valued = t == 8 ? valuednodes(mesh, n, side.marked) : std::vector<Valuednode>{};
    const auto slaves = static_cast<hxint>(t == 8 ? valued.size() : nodes ? side.marked.size() : side.segs[0].size());
    const auto masters = static_cast<hxint>(side.segs[1].size());
    if (slaves <= 0 && masters <= 0 && t != 12) continue;
    commentlines(head, 21, n, Deckkind::dyna3d);
    auto w = [&](hxint k) { return defined && t != 0 ? mesh.interfaceword(n, k) : 0.0; };
    if (!defined || t == 0) {
      putmsgtext(" warning - slide surface " + msgi(n, 3) + " not defined");
      t = 3;
    }
    head.add("(1p,2i8,i5,3e10.3,3i5,2a7)", {slaves, masters, t, w(2), w(3), w(4), kwhalfup(w(6)), kwhalfup(w(7)),
                                            kwhalfup(w(8)), real7(w(9)), real7(w(10))});
    ++head.cards;
    if (t == 11) {
      const std::vector<hxint> sm = sidepartlist(mesh, n, 1), mm = sidepartlist(mesh, n, 2);
      head.add("(2i5)", {static_cast<hxint>(sm.size()), static_cast<hxint>(mm.size())});
      for (const hxint m : sm) head.add("(i5)", {m});
      for (const hxint m : mm) head.add("(i5)", {m});
    }
    // The side lists of this interface, after every header.
    hxint running = 0;
    if (t == 8) {
      for (const Valuednode& v : valued)
        sides.add("(1p,2i8,4e10.3)", {++running, v.node, v.values[0], v.values[1], v.values[2], v.values[3]});
    } else if (nodes) {
      for (const hxint m : side.marked) sides.add("(1p,2i8,4e10.3)", {++running, m});
    } else {
      for (const Segment& g : side.segs[0]) {
        if (t == 9)
          sides.add("(1p,5i8,2e10.3)", {++running, g.nodes[0], g.nodes[1], g.nodes[2], g.nodes[3], g.values[0],
                                        g.values[1]});
        else
          sides.add("(1p,5i8,2e10.3)", {++running, g.nodes[0], g.nodes[1], g.nodes[2], g.nodes[3]});
      }
    }
    running = 0;
    for (const Segment& g : side.segs[1])
      sides.add("(1p,5i8,2e10.3)", {++running, g.nodes[0], g.nodes[1], g.nodes[2], g.nodes[3]});
  }
  sidesleft(dropped, lost);
  Cardgroup g;
  if (head.cards == 0) return g;
  g.add("('*',/,'*---------------------',' SLIDING INTERFACE DEFINITIONS ','---------------------*',/,'*')", {});
  commentlines(g, 21, 0, Deckkind::dyna3d);
  g.add(std::move(head));
  g.add(std::move(sides));
  return g;
}

// The type text of an accepted type of the fixed LS-DYNA deck.
std::string typetext(hxint t) {
  static constexpr const char* named[] = {"p 1", "a 3", "a 5", "a10", " 13", "a13"};
  if (t >= 16 && t <= 21) return named[t - 16];
  const hxint v = t <= 10 ? t : t - 8;
  std::string s = std::to_string(v);
  return std::string(3 - s.size(), ' ') + s;
}
bool accepted(hxint t) { return t >= 1 && t <= 31 && (t < 11 || t > 15); }
bool singlesurface(hxint t) { return t == 4 || t == 20 || t == 21 || t == 23; }

Cardgroup lsslides(const Mergedmesh& mesh) {
  // An interface of members of a type the deck has no card for (one of
  // the ABAQUS or ANSYS contacts, a thermal contact) keeps the card of
  // zeros of its number, named as not written rather than as not defined.
  const std::vector<bool> uncarried = uncarriedinterfaces("LS-DYNA", accepted);
  Cardgroup head, sides;
  hxint dropped = 0, lost = 0;
  // A segment of no area (a side on a line) is dropped, as the DYNA3D
  // deck drops it: a triangle, turned, is kept.
  std::vector<Sides> s = gathersides(mesh, dropped, lost);
  std::vector<std::int64_t> marks;
  const Mergedcurves& lc = mesh.curves;
  auto curvecheck = [&](hxint n, hxint c) {
    if (c < 0 || c > lc.count || (c != 0 && !lc.defined(c)))
      putmsgtext(" warning - Sliding Interface " + msgi(n, 8) + " Load Curve " + msgi(c, 8) + " not defined");
  };
  // Every number to the highest has its card: a run of those not defined
  // is one warning.
  Numbergaps undefined(slidesurfacegaps());
  for (hxint n = 1; n <= mesh.interfaces; ++n) {
    Sides& side = s[static_cast<std::size_t>(n)];
    auto w = [&](hxint k) { return mesh.interfaceword(n, k); };
    auto r = [&](hxint k) { return kwnearest(w(k)); };
    head.add("('$  Sliding Interface Number ',i8,' Header Information')", {n});
    ++head.cards;
    const hxint t = sitype(w(Sidw::type));
    if (!accepted(t)) {
      if (!uncarried[static_cast<std::size_t>(n)]) undefined.add(n);
      const std::string z10 = "       0.0", z7 = "    0.0";
      head.add("(2i8,i2,a3,3a10,i4,i1,2i5,2a7)",
               {hxint{0}, hxint{0}, hxint{0}, "  3", z10, z10, z10, hxint{0}, hxint{0}, hxint{0}, hxint{0}, z7, z7});
      continue;
    }
    // A side is a material set where its list word is not negative and the
    // material lists hold its entry: an interface defined by "sid" leaves
    // the word 0 and lists its segments.
    const std::vector<hxint> sm = w(Sidw::slvlist) >= 0.0 ? sidepartlist(mesh, n, 1) : std::vector<hxint>{};
    const std::vector<hxint> mm = w(Sidw::mstlist) >= 0.0 ? sidepartlist(mesh, n, 2) : std::vector<hxint>{};
    const bool slaveset = !sm.empty(), masterset = !mm.empty();
    const bool nodes = nodeslave(t, false) || t == 8;
    if (!slaveset && nodes) side.marked = interfaceslaves(n, marks);
    const std::vector<Valuednode> valued =
        !slaveset && t == 8 ? valuednodes(mesh, n, side.marked) : std::vector<Valuednode>{};
    const auto slaves =
        static_cast<hxint>(slaveset ? 0 : t == 8 ? valued.size() : nodes ? side.marked.size() : side.segs[0].size());
    const auto masters = static_cast<hxint>(masterset || singlesurface(t) ? 0 : side.segs[1].size());
    auto any = [&](std::initializer_list<hxint> ks) {
      return std::any_of(ks.begin(), ks.end(), [&](hxint k) { return w(k) != 0.0; });
    };
    const hxint k = any({61, 62, 63})                                       ? 3
                    : any({16, 17, 18, 54, 55, 56, 57, 58, 59, 60})         ? 2
                    : any({47, 48, 49, 50, 51, 52, 53})                     ? 1
                    : t == 25 && w(15) != 0.0                               ? 1
                    : ((t >= 3 && t <= 10) || t == 31) && w(14) != 0.0      ? 1
                                                                            : 0;
    commentlines(head, 21, n, Deckkind::lsfixed);
    const std::string tt = typetext(t), a = real10(w(2)), b = real10(w(3)), c = real10(w(4)), d = real7(w(9)),
                      e = real7(w(10));
    head.add("(2i8,i2,a3,3a10,i4,i1,2i5,2a7)", {slaves, masters, k, tt, a, b, c, r(13), r(6), r(7), r(8), d, e});
    curvecheck(n, r(13));
    if (k >= 1) {
      const double second = (t >= 3 && t <= 10) || t == 31 ? w(14) : t == 25 ? w(15) : 0.0;
      const std::array<std::string, 8> f = {real10(w(47)), real10(second), real10(w(48)), real10(w(49)),
                                            real10(w(50)), real10(w(51)), real10(w(52)), real10(w(53))};
      head.add("(8a10)", {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    if (k >= 2) {
      const hxint pair = r(18);
      static constexpr hxint pairs[5][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}};
      const hxint p0 = pair >= 0 && pair <= 4 ? pairs[pair][0] : 0, p1 = pair >= 0 && pair <= 4 ? pairs[pair][1] : 0;
      const std::string f55 = real10(w(55)), f56 = real10(w(56)), f17 = real10(w(17));
      head.add("(i5,a10,i5,2a10,3i5,a10,3i5)",
               {r(54), f55, r(16), f56, "       0.0", r(57), r(58), r(59), f17, p0, p1, r(60)});
      curvecheck(n, r(16));
    }
    if (k == 3) {
      const std::string f61 = real10(w(61)), f62 = real10(w(62)), f63 = real10(w(63));
      head.add("(8a10)", {f61, f62, f63});
    }
    if (t >= 27 && t <= 29) {
      const std::string f19 = real10(w(19)), f20 = real10(w(20)), f21 = real10(w(21));
      head.add("(8a10)", {f19, f20, f21});
      curvecheck(n, r(19));
      curvecheck(n, r(20));
    } else if (t == 31) {
      const std::string f22 = real10(w(22)), f23 = real10(w(23)), f24 = real10(w(24)), f25 = real10(w(25)),
                        f26 = real10(w(26));
      head.add("(8a10)", {f22, f23, f24, f25, f26});
      curvecheck(n, r(22));
      curvecheck(n, r(23));
    }
    // The material sets of the sides given by their materials.
    for (int q = 0; q < 2; ++q) {
      if (!(q == 0 ? slaveset : masterset)) continue;
      const hxint base = q == 0 ? 28 : 38;
      const std::array<std::string, 6> f = {real10(w(base + 3)), real10(w(base + 4)), real10(w(base + 5)),
                                            real10(w(base + 6)), real10(w(base + 7)), real10(w(base + 8))};
      head.add("(4i5,6a10)", {static_cast<hxint>((q == 0 ? sm : mm).size()), r(base), r(base + 1), r(base + 2), f[0],
                              f[1], f[2], f[3], f[4], f[5]});
    }
    for (int q = 0; q < 2; ++q) {
      if (!(q == 0 ? slaveset : masterset)) continue;
      head.add(q == 0 ? "('$  Sliding Interface Number ',i8,' Slave Material List',/,' ')"
                      : "('$  Sliding Interface Number ',i8,' Master Material List',/,' ')",
               {n});
      const std::vector<hxint>& list = q == 0 ? sm : mm;
      std::vector<Fmtval> items(list.begin(), list.end());
      head.add("(16i5)", std::span<const Fmtval>(items));
    }
    // The side lists, after every header.
    if (slaves > 0 && !slaveset) {
      sides.add("('$  Sliding Interface Number ',i8,' Slave Data')", {n});
      hxint running = 0;
      if (t == 8) {
        for (const Valuednode& v : valued) {
          const std::array<std::string, 4> f = {real10(v.values[0]), real10(v.values[1]), real10(v.values[2]),
                                                real10(v.values[3])};
          sides.add("(2i8,4a10)", {++running, v.node, f[0], f[1], f[2], f[3]});
        }
      } else if (nodes) {
        for (const hxint m : side.marked) sides.add("(2i8,4a10)", {++running, m});
      } else {
        for (Segment& g : side.segs[0]) {
          degenturn(g.nodes);
          if (t == 9) {
            const std::array<std::string, 4> f = {real10(g.values[0]), real10(g.values[1]), real10(g.values[2]),
                                                  real10(g.values[3])};
            sides.add("(5i8,4a10)", {++running, g.nodes[0], g.nodes[1], g.nodes[2], g.nodes[3], f[0], f[1], f[2], f[3]});
          } else {
            const std::string f2 = real10(g.values[2]), f3 = real10(g.values[3]);
            sides.add("(5i8,20x,2a10)", {++running, g.nodes[0], g.nodes[1], g.nodes[2], g.nodes[3], f2, f3});
          }
        }
      }
    }
    if (masters > 0) {
      sides.add("('$  Sliding Interface Number ',i8,' Master Data')", {n});
      hxint running = 0;
      for (Segment& g : side.segs[1]) {
        degenturn(g.nodes);
        const std::string f2 = real10(g.values[2]), f3 = real10(g.values[3]);
        sides.add("(5i8,20x,2a10)", {++running, g.nodes[0], g.nodes[1], g.nodes[2], g.nodes[3], f2, f3});
      }
    }
  }
  undefined.close();
  sidesleft(dropped, lost);
  Cardgroup g;
  if (mesh.interfaces <= 0) return g;
  g.add("('$',/,'$---------------------',' SLIDING INTERFACE DEFINITIONS ','---------------------$',/,'$')", {});
  commentlines(g, 21, 0, Deckkind::lsfixed);
  g.add(std::move(head));
  g.add(std::move(sides));
  return g;
}

}  // namespace

Cardgroup d3slidings(const Mergedmesh& mesh, Deckkind kind) {
  return kind == Deckkind::dyna3d ? d3slides(mesh) : lsslides(mesh);
}

}  // namespace hx
