// The sliding interfaces and the stonewalls and symmetry planes of the
// NIKE-family decks: see nksections.h.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/features/planes.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"
#include "output/symmtab.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The interface types: a type the decks of the NIKE3D layout take (1 to
// 4, 0 as 3), the dummy interface, the thermal contact.
inline constexpr hxint dummytype = 100, thermaltype = 13;
// A node's record of a stonewall (word 2 its plane).
inline constexpr hxint stonewallnode = 5;

// The segments of an interface side that the deck writes: those of at
// least three distinct corners (of the 8-node faces too, in the NIKE3D
// decks); a degenerate segment is dropped from the count and the list.
struct Sidecount {
  hxint slave = 0, master = 0;
};
hxint distinct4(const hxint c[4]) {
  hxint n = 1;
  for (int k = 1; k < 4; ++k) {
    bool seen = false;
    for (int j = 0; j < k; ++j) seen = seen || c[j] == c[k];
    n += seen ? 0 : 1;
  }
  return n;
}

// The segments of each interface that the deck writes (degenerate ones
// left out where the deck drops them) and all of them.
struct Segcounts {
  std::vector<Sidecount> written, all;
};
Segcounts segcounts(const Nkdeck& d) {
  const Mergedmesh& mesh = d.m();
  Segcounts s;
  s.written.resize(static_cast<std::size_t>(std::max<hxint>(mesh.interfaces, 0)));
  s.all = s.written;
  auto add = [&](hxint n, hxint side, bool kept) {
    if (n < 1 || n > static_cast<hxint>(s.all.size()) || (side != 0 && side != 1)) return;
    Sidecount& a = s.all[static_cast<std::size_t>(n - 1)];
    Sidecount& w = s.written[static_cast<std::size_t>(n - 1)];
    (side == 0 ? a.slave : a.master) += 1;
    if (kept) (side == 0 ? w.slave : w.master) += 1;
  };
  // The ENIKE3D deck has no 8-node segments.
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4slideseg) continue;
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
    add(f[Fc4w::siface], f[Fc4w::siside], distinct4(c) >= 3);
  }
  if (d.nike()) {
    hxint e[26];
    for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
      mesh.face8(r, e);
      if (e[Fc8w::kind] != fc4slideseg) continue;
      hxint c[4];
      for (int k = 0; k < 4; ++k) c[k] = d.deck(e[Fc8w::nodes + k]);
      add(e[Fc8w::siface], e[Fc8w::siside], distinct4(c) >= 3);
    }
  }
  return s;
}

// An interface's card: its type as the deck takes it, whether it is
// defined, and whether the deck writes it.
struct Slidecard {
  bool written = false, defined = false;
  hxint type = 3;
};
Slidecard slidetype(const Nkdeck& d, hxint n, Cardgroup& g) {
  const Mergedmesh& mesh = d.m();
  Slidecard c;
  c.defined = n <= static_cast<hxint>(mesh.interfacedefs.size()) / Mergedmesh::interfacewords;
  const std::string name = " warning - slide surface " + msgi(n, 3);
  if (!c.defined) {
    if (d.comment) nkcomment(g, 21, n);
    putmsgtext(name + " not defined");
    c.written = true;
    return c;
  }
  const double w1 = mesh.interfaceword(n, 1);
  c.type = std::isfinite(w1) && std::fabs(w1) < 1e9 ? static_cast<hxint>(w1) : -1;
  if (c.type == dummytype) return c;
  bool accepted = c.type >= 0 && c.type <= 4;
  if (d.ls()) {
    // LS-NIKE3D takes the NIKE3D types only from an interface given as an
    // LS-DYNA contact, and its thermal contact only from one that is not.
    const bool lsdyna = nearest(mesh.interfaceword(n, 80)) == 1;
    accepted = c.type == 3 || (lsdyna && (c.type == 0 || c.type == 1 || c.type == 2 || c.type == 4)) ||
               (!lsdyna && c.type == thermaltype);
  }
  if (!accepted) {
    putmsgtext(name + (d.ls() ? " is of the wrong type for LS-NIKE3D" : " is of the wrong type for NIKE3D"));
    return c;
  }
  if (d.comment) nkcomment(g, 21, n);
  if (c.type == 0) {
    putmsgtext(name + " not defined");
    c.type = 3;
  }
  c.written = true;
  return c;
}

// The 8-node segment's corners and mid-sides turned so that a collapsed
// edge comes last.
int turn8(const hxint c[4]) {
  if (c[0] == c[1]) return 2;
  if (c[1] == c[2]) return 3;
  if (c[2] == c[3]) return 0;
  if (c[3] == c[0]) return 1;
  return 0;
}

}  // namespace

Cardgroup nkslides(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  if (mesh.interfaces <= 0) return g;
  if (d.comment) {
    nkbanner(g, "*------------------------ SLIDING INTERFACE DECK -------------------------*");
    nkcomment(g, 21, 0);
  }
  const Segcounts segs = segcounts(d);
  std::vector<hxint> carded, collapsed;
  for (hxint n = 1; n <= mesh.interfaces; ++n) {
    const Sidecount& s = segs.written[static_cast<std::size_t>(n - 1)];
    const Sidecount& all = segs.all[static_cast<std::size_t>(n - 1)];
    // An interface whose segments the deck drops every one of (a side on a
    // line) has no card: its segments are named as removed.
    if (s.slave == 0 && s.master == 0 && (all.slave > 0 || all.master > 0)) collapsed.push_back(n);
    if (s.slave == 0 && s.master == 0) continue;
    const Slidecard c = slidetype(d, n, g);
    if (!c.written) continue;
    carded.push_back(n);
    ++g.cards;
    auto w = [&](hxint k) { return c.defined ? mesh.interfaceword(n, k) : 0.0; };
    if (d.enike()) {
      nkadd(g, "(1p,3i5,5e10.3,i5)", {s.slave, s.master, c.type, w(10), w(2), w(3), w(4), w(11), plushalf(w(12))});
    } else if (d.ls()) {
      nkadd(g, d.wide ? "(1p,3i8,4e10.3)" : "(1p,3i5,4e10.3)", {s.slave, s.master, c.type, w(10), w(2), w(3), w(4)});
      if (c.defined && (c.type == 3 || c.type == thermaltype) && nearest(w(80)) == 1)
        nkadd(g, "(1p,2e10.3,9i5,e10.3,2i1)",
              {w(9), w(69), nearest(w(70)), nearest(w(18)), nearest(w(71)), nearest(w(72)), nearest(w(73)),
               nearest(w(74)), nearest(w(75)), nearest(w(58)), nearest(w(76)), w(77), nearest(w(78)), nearest(w(79))});
    } else {
      const bool second = nearest(w(64)) != 0 || w(65) != 0.0 || w(66) != 0.0 || w(67) != 0.0 || w(53) != 0.0 ||
                          w(68) != 0.0;
      nkadd(g, "(2i8,i4,5a10,2i5)", {s.slave, s.master, c.type, r10(w(10)), r10(w(2)), r10(w(3)), r10(w(4)),
                                     r10(w(17)), plushalf(w(12)), hxint{second ? 1 : 0}});
      if (second)
        nkadd(g, "(i5,5a10)", {nearest(w(64)), r10(w(65)), r10(w(66)), r10(w(67)), r10(w(53)), r10(w(68))});
    }
  }
  // The segments of the interfaces that have a card, slave side then
  // master side of each.
  Warnlimit dropped, warned;
  auto removed = [&](hxint n, const hxint c[4]) {
    if (dropped.take(n, "slide surfaces")) {
      dropped.say((d.ls() ? " warning - degenerate slide surface " : " warning - degenerate sliding interface ") +
                  msgi(n, 3) + " with nodes");
      dropped.say("  " + msgi(c[0], 9) + msgi(c[1], 9) + msgi(c[2], 9) + msgi(c[3], 9));
    }
  };
  for (const hxint n : collapsed) {
    hxint f[26];
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f);
      if (f[Fc4w::mat] != fc4slideseg || f[Fc4w::siface] != n) continue;
      hxint c[4];
      for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
      removed(n, c);
    }
    for (hxint r = 1; d.nike() && r <= mesh.counts.face8recs; ++r) {
      mesh.face8(r, f);
      if (f[Fc8w::kind] == fc4slideseg && f[Fc8w::siface] == n) (void)dropped.take(n, "slide surfaces");
    }
  }
  const char* segformat = d.enike() || (d.ls() && !d.wide) ? "(1p,i5,5x,4i5)" : d.ls() ? "(1p,5i8)" : "(5i8)";
  for (const hxint n : carded) {
    const Sidecount& s = segs.all[static_cast<std::size_t>(n - 1)];
    for (hxint side = 0; side <= 1; ++side) {
      hxint number = 0;
      hxint f[17];
      for (hxint r = 1; r <= mesh.counts.face4recs && (side == 0 ? s.slave : s.master) > 0; ++r) {
        mesh.face4(r, f);
        if (f[Fc4w::mat] != fc4slideseg || f[Fc4w::siface] != n || f[Fc4w::siside] != side) continue;
        hxint c[4];
        for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
        // A segment of fewer than three distinct corners has no area: every
        // deck of the family drops it (the ENIKE3D deck's a triangle turned
        // so that its repeated corner comes last).
        if (distinct4(c) < 3) {
          removed(n, c);
          continue;
        }
        if (d.enike()) degenfacewarn(c, warned, "sliding interface on degenerate face with nodes");
        nkadd(g, segformat, {++number, c[0], c[1], c[2], c[3]});
      }
      if (!d.nike()) continue;
      hxint e[26];
      for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
        mesh.face8(r, e);
        if (e[Fc8w::kind] != fc4slideseg || e[Fc8w::siface] != n || e[Fc8w::siside] != side) continue;
        hxint c[4], m[4];
        for (int k = 0; k < 4; ++k) {
          c[k] = d.deck(e[Fc8w::nodes + k]);
          m[k] = d.deck(e[Fc8w::nodes + 4 + k]);
        }
        if (distinct4(c) < 3) {
          (void)dropped.take(n, "slide surfaces");
          continue;
        }
        const int t = turn8(c);
        std::vector<Fmtval> items{++number};
        for (int k = 0; k < 4; ++k) items.emplace_back(c[(k + t) % 4]);
        for (int k = 0; k < 4; ++k) items.emplace_back(m[(k + t) % 4]);
        nkadd(g, "(9i8)", items);
      }
    }
  }
  if (d.enike()) warned.close(" There were " + msgi(warned.count(), 9) + " interface warning conditions");
  dropped.close(" warning - " + msgi(dropped.count(), 3) + " degenerate slide surfaces removed");
  return g;
}

namespace {

// Two unit directions in the plane of normal n: the x axis (the y axis
// when x is n's largest component) less its part along n, then n x that.
void planebasis(const double nin[3], double t1[3], double t2[3]) {
  const double len = std::sqrt(nin[0] * nin[0] + nin[1] * nin[1] + nin[2] * nin[2]);
  for (int k = 0; k < 3; ++k) t1[k] = t2[k] = 0.0;
  if (len == 0.0) return;
  const double n[3] = {nin[0] / len, nin[1] / len, nin[2] / len};
  const bool xmost = std::fabs(n[0]) >= std::fabs(n[1]) && std::fabs(n[0]) >= std::fabs(n[2]);
  const double a[3] = {xmost ? 0.0 : 1.0, xmost ? 1.0 : 0.0, 0.0};
  const double dot = a[0] * n[0] + a[1] * n[1] + a[2] * n[2];
  for (int k = 0; k < 3; ++k) t1[k] = a[k] - dot * n[k];
  auto unit = [](double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l > 0.0)
      for (int k = 0; k < 3; ++k) v[k] /= l;
  };
  unit(t1);
  t2[0] = n[1] * t1[2] - n[2] * t1[1];
  t2[1] = n[2] * t1[0] - n[0] * t1[2];
  t2[2] = n[0] * t1[1] - n[1] * t1[0];
  unit(t2);
}

bool planeis(const Planerec& p, const char* type) { return std::string_view(p.type, 8) == std::string_view(type, 8); }

}  // namespace

Cardgroup nkstones(const Nkdeck& d) {
  Cardgroup cards;
  const Mergedmesh& mesh = d.m();
  const Planetable& t = planetable;
  const bool nike = d.nike();
  // The members of each general symmetry plane: the deck nodes whose
  // planes combine into a constraint the global axes do not give, listed
  // under each plane they lie on (the NIKE3D decks); or those within the
  // plane's tolerance of it (the others).
  std::vector<std::vector<hxint>> members(static_cast<std::size_t>(t.count) + 1);
  bool general = false;
  for (hxint e = 1; e <= t.count; ++e)
    general = general || (planeis(t.plane[e], "symm    ") && (t.plane[e].orient == 0 || t.plane[e].orient == 4));
  if (general) {
    for (hxint g = 1; g <= d.nodes; ++g) {
      const hxint i = d.first(g);
      const double x = mesh.nodes.x(i), y = mesh.nodes.y(i), z = mesh.nodes.z(i);
      if (nike) {
        hxint list[symmlistmax], n = 0;
        symmonplanes(x, y, z, list, n);
        if (n == 0) continue;
        hxint kept[symmlistmax];
        std::copy(list, list + n, kept);
        hxint flags[6] = {};
        if (symmcombine(x, y, z, list, n, flags) == 0) continue;
        for (hxint k = 0; k < n; ++k) {
          const hxint e = symmplane(kept[k]);
          if (e >= 1 && e <= t.count) members[static_cast<std::size_t>(e)].push_back(g);
        }
      } else {
        for (hxint e = 1; e <= t.count; ++e) {
          const Planerec& p = t.plane[e];
          if (!planeis(p, "symm    ") || p.orient != 0) continue;
          const double dist = (x - p.v[0]) * p.v[3] + (y - p.v[1]) * p.v[4] + (z - p.v[2]) * p.v[5];
          if (std::fabs(dist) <= p.tol) members[static_cast<std::size_t>(e)].push_back(g);
        }
      }
    }
  }
  const char* nodecard = d.widenumbers() ? "(2i8)" : "(2i5)";
  auto plane = [&](hxint first, const double a[3], const double b[3]) {
    ++cards.cards;
    if (nike)
      nkadd(cards, "(i5,6a10)", {first, r10(a[0]), r10(a[1]), r10(a[2]), r10(b[0]), r10(b[1]), r10(b[2])});
    else
      nkadd(cards, "(i5,6f10.3)", {first, a[0], a[1], a[2], b[0], b[1], b[2]});
  };
  hxint stones = 0;
  hxint rec[10];
  for (hxint e = 1; e <= t.count; ++e) {
    const Planerec& p = t.plane[e];
    const double head[3] = {p.v[0] + p.v[3], p.v[1] + p.v[4], p.v[2] + p.v[5]};
    if (planeis(p, "symm    ")) {
      const std::vector<hxint>& m = members[static_cast<std::size_t>(e)];
      if (p.orient == 0 && (nike ? !m.empty() : p.nodecount != 0)) {
        plane(-static_cast<hxint>(m.size()), p.v, head);
        for (std::size_t k = 0; k < m.size(); ++k) nkadd(cards, nodecard, {static_cast<hxint>(k + 1), m[k]});
      } else if (p.orient == 4 && nike) {
        double t1[3], t2[3];
        planebasis(p.v + 3, t1, t2);
        for (const hxint g : m) {
          const hxint i = d.first(g);
          const double at[3] = {mesh.nodes.x(i), mesh.nodes.y(i), mesh.nodes.z(i)};
          for (const double* dir : {t1, t2}) {
            const double to[3] = {at[0] + dir[0], at[1] + dir[1], at[2] + dir[2]};
            plane(-1, at, to);
            nkadd(cards, nodecard, {hxint{1}, g});
          }
        }
      }
    } else if (planeis(p, "ston    ")) {
      ++stones;
      if (d.comment) nkcomment(cards, 18, stones);
      ++cards.cards;
      // The wall's nodes in the deck, which its card counts: a node the
      // deck leaves out (the centre node of a 27-node brick written with
      // 20, named as left out with its conditions) is neither listed nor
      // counted.
      std::vector<hxint> on;
      for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
        mesh.nodecond(r, rec);
        if (rec[Ncw::kind] != stonewallnode || rec[1] != e) continue;
        if (const hxint n = d.deck(rec[Ncw::node]); n > 0) on.push_back(n);
      }
      const auto count = static_cast<hxint>(on.size());
      if (nike)
        nkadd(cards, "(i5,7a10,i5)", {count, r10(p.v[0]), r10(p.v[1]), r10(p.v[2]), r10(head[0]), r10(head[1]),
                                      r10(head[2]), r10(p.v[14]), plushalf(p.v[15])});
      else
        nkadd(cards, "(i5,7f10.3,i5)",
              {count, p.v[0], p.v[1], p.v[2], head[0], head[1], head[2], p.v[14], plushalf(p.v[15])});
      hxint k = 0;
      for (const hxint n : on) nkadd(cards, nodecard, {++k, n});
    }
  }
  Cardgroup g;
  if (cards.cards == 0) return g;
  if (d.comment) {
    nkbanner(g, "*------------------- STONEWALL AND SYMMETRY PLANE DECK -------------------*");
    nkcomment(g, 18, 0);
  }
  g.add(std::move(cards));
  return g;
}

}  // namespace hx
