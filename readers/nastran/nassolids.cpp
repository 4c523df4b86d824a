// The NASTRAN solid and shell elements of the element sweep: CHEXA,
// CHEXA27, CPENTA, CTETRA and CPYRAM (and meshio's CHEXA_, CPENTA_, CTETRA_
// and CPYRA_) as 8-node bricks (wedges, tetrahedra and pyramids degenerate
// ones) when they give no mid-side grid, else as 20-node bricks, the
// mid-sides they leave blank made at the middles of their edges, those
// they give all of put at the edges they lie at (placemids); gmsh's
// 27-grid CHEXA as a 27-node brick; CQUAD4, CQUADR, CTRIA3 and CTRIAR as
// 4-node faces, CQUAD8, CTRIA6, CQUAD and CQUAD9 as 8-node faces (9-node
// ones of a centre given) or, of no mid-side grid, as 4-node faces; with
// their thicknesses, angle or material system and offset.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "readers/frame/midsides.h"
#include "readers/nastran/nasforms.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

// An element's lines: its first and the continuations read.
struct Lines {
  const Nasentry* l[4];
  Nasentry more[3];
  std::size_t n = 0;
  std::size_t size() const { return n; }
  hxint last() const { return l[n - 1]->line; }
};

// The entry's first line and up to continuations of its continuations.
void readlines(Nassweep& s, std::size_t continuations, Lines& ls) {
  ls.l[0] = &s.e;
  ls.n = 1;
  while (ls.n <= continuations && s.more(ls.more[ls.n - 1])) {
    ls.l[ls.n] = &ls.more[ls.n - 1];
    ++ls.n;
  }
}

double classof(hxint m) { return matreal(m, static_cast<Matreal>(100)); }

void warn(std::string_view name, hxint eid, hxint line, std::string_view record, hxint number, hxint pid,
          std::string_view props) {
  if (!naswarnwanted()) return;
  naspropwarn(" warning - NASTRAN " + std::string(name) + " element " + fmti(eid, 10) + ", line " + nasline(line, 10),
              std::string(11, ' ') + "Hexmaker " + std::string(record) + " element number " + fmti(number, 10) +
                  " has no properties" + naspropcause(pid, props));
}

// The node at the middle of the edge of the build's grids of node indices
// a and b (from 1): the one an element gives there or the build made, else
// a new one, numbered after the grids; a collapsed edge's is its corner.
std::uint64_t edgekey(hxint a, hxint b) {
  return static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint64_t>(std::max(a, b));
}

hxint midnode(hxint a, hxint b) {
  Nasstate& n = st();
  if (a == b) return n.nnode0 + a;
  const auto [it, fresh] = n.edgemids.try_emplace(edgekey(a, b), 0);
  if (!fresh) return it->second;
  const auto i = static_cast<std::size_t>(a - 1), j = static_cast<std::size_t>(b - 1);
  n.madex.push_back(0.5 * (n.x[i] + n.x[j]));
  n.madey.push_back(0.5 * (n.y[i] + n.y[j]));
  n.madez.push_back(0.5 * (n.z[i] + n.z[j]));
  it->second = n.nnode0 + static_cast<hxint>(n.x.size() + n.madex.size());
  return it->second;
}

// The nodes of an element's grids (n in the order of its shape, G1 first):
// its corners, and when it is quadratic its mid-sides, those it leaves
// blank made at the middles of their edges (counted in made), and a
// quadrilateral's centre when given. False after the message of a grid the
// deck does not define.
bool gridnodes(const Nasgrids& g, hxint line, hxint (&n)[27], hxint& made) {
  made = 0;
  for (int q = 0; q < g.corners; ++q)
    if ((n[q] = nasnode(g.g[q], line)) == 0) return false;
  if (!g.quadratic()) return true;
  const Nasshapedef& d = nasshapedef(g.shape);
  const hxint n0 = st().nnode0;
  for (int q = g.corners; q < g.corners + g.mids; ++q) {
    if (g.g[q] > 0 || g.shape == Nasshape::hexa27) {
      if ((n[q] = nasnode(g.g[q], line)) == 0) return false;
      continue;
    }
    const auto& edge = d.edge[q - g.corners];
    n[q] = midnode(n[edge[0] - 1] - n0, n[edge[1] - 1] - n0);
    ++made;
  }
  if (g.centre && (n[8] = nasnode(g.g[8], line)) == 0) return false;
  return true;
}

// The places of the deck's grids, by their node numbers.
struct Nasxyz final : Nodexyz {
  const Nasstate& s;
  explicit Nasxyz(const Nasstate& state) : s(state) {}
  void at(hxint node, double p[3]) const override {
    const auto i = static_cast<std::size_t>(node - s.nnode0 - 1);
    p[0] = s.x[i], p[1] = s.y[i], p[2] = s.z[i];
  }
};

// The mid-side grids of a solid that gives them all, n in the order of its
// shape, checked against the places of its edges (the rule every reader
// keeps, rdplacemids).
Rdmidplace placemids(const Nasgrids& g, hxint (&n)[27]) {
  const Nasshapedef& d = nasshapedef(g.shape);
  return rdplacemids(Nasxyz(st()), n, g.corners, d.mids, d.edge);
}

Nasgot solid(Nassweep& s, const Nasform& f) {
  const Nasentry& e = s.e;
  if (!nasid(e, 2)) return Nasgot::handled;
  const hxint eid = e.ival[1];
  const hxint pid = e.is(3, naskind::integer) ? e.ival[2] : eid;
  Lines ls;
  readlines(s, nasgridlines(f), ls);
  Nasgrids g;
  nasreadgrids(f, std::span<const Nasentry* const>(ls.l, ls.n), g);
  for (int q = 0; q < g.corners; ++q)
    if (g.g[q] <= 0) {
      // A corner the deck does not give: the element has no shape.
      putmsgtext(" error - missing grid of " + std::string(f.entry) + " at line " + nasline(ls.last()));
      return Nasgot::handled;
    }
  // A mid-side grid of no id, or some of a longer form's grids alone: the
  // first pass named the field.
  if (g.badline >= 0) return Nasgot::handled;
  const bool quad = g.quadratic();
  hxint n[27], made = 0;  // (its corners' and mid-sides' set alone)
  if (!gridnodes(g, ls.last(), n, made)) return Nasgot::failed;
  if (made > 0) Nasleft::add(st().left.made, e.name, made);
  if (quad && made == 0 && g.shape != Nasshape::hexa27 && !g.longer) {
    const Rdmidplace p = placemids(g, n);
    if (p == Rdmidplace::placed) Nasleft::add(st().left.placed, e.name, 0);
    if (p == Rdmidplace::unplaced) Nasleft::add(st().left.unplaced, e.name, 0);
  }
  const hxint m = naselemmat(naspk::solid, pid, e.is(3, naskind::integer), eid);
  if (m == 0) return Nasgot::handled;
  auto G = [&](int i) { return n[i - 1]; };
  hxint c[8];
  switch (g.shape) {
    case Nasshape::penta: {
      const hxint t[8] = {G(4), G(5), G(2), G(1), G(6), G(6), G(3), G(3)};
      std::copy(t, t + 8, c);
      break;
    }
    case Nasshape::tetra: {
      const hxint t[8] = {G(1), G(2), G(2), G(3), G(1), G(4), G(4), G(3)};
      std::copy(t, t + 8, c);
      break;
    }
    case Nasshape::pyram: {
      const hxint t[8] = {G(1), G(2), G(3), G(4), G(5), G(5), G(5), G(5)};
      std::copy(t, t + 8, c);
      break;
    }
    default: std::copy(n, n + 8, c);
  }
  Nasstate& ns = st();
  hxint number = 0;
  if (!quad) {
    hxint rec[10] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], m, 255};
    scrbr8put(rec);
    number = meshadd(&Meshcounts::nbrick8);
    meshadd(&Meshcounts::nbrick8b);
    meshadd(&Meshcounts::nlinface, 6);
    ns.elems.push_back({eid, 8 * number + 2});
  } else {
    hxint rec[29] = {};
    std::copy(c, c + 8, rec);
    hxint mid[12];
    switch (g.shape) {
      case Nasshape::hexa: {
        const hxint t[12] = {G(9), G(10), G(11), G(12), G(17), G(18), G(19), G(20), G(13), G(14), G(15), G(16)};
        std::copy(t, t + 12, mid);
        break;
      }
      case Nasshape::hexa27:
        for (int q = 0; q < 12; ++q) mid[q] = G(9 + q);
        for (int q = 0; q < 7; ++q) rec[22 + q] = G(21 + q);
        break;
      case Nasshape::penta: {
        const hxint t[12] = {G(13), G(11), G(7), G(10), G(6), G(12), G(3), G(12), G(15), G(14), G(8), G(9)};
        std::copy(t, t + 12, mid);
        break;
      }
      case Nasshape::tetra: {
        const hxint t[12] = {G(5), G(2), G(6), G(7), G(8), G(4), G(10), G(7), G(1), G(9), G(9), G(3)};
        std::copy(t, t + 12, mid);
        break;
      }
      default: {
        const hxint t[12] = {G(6), G(7), G(8), G(9), G(5), G(5), G(5), G(5), G(10), G(11), G(12), G(13)};
        std::copy(t, t + 12, mid);
      }
    }
    std::copy(mid, mid + 12, rec + 8);
    rec[Br20w::mat] = m;
    rec[Br20w::flags] = 255;
    scrbr20put(rec);
    number = meshadd(&Meshcounts::nbrick20);
    meshadd(&Meshcounts::nquadface, 6);
    ns.elems.push_back({eid, 8 * number + 5});
  }
  if (classof(m) != 1.0) warn(f.name, eid, ls.last(), quad ? "qbrick " : " brick ", number, pid, "PSOLID");
  return Nasgot::handled;
}

// The thicknesses, the angle or the material system and the offset of a
// shell.
struct Shellfields {
  double t[4] = {}, theta = 0.0, zoffs = 0.0;
  hxint lsys = 0;
  bool relative = false;  // TFLAG 1: the thicknesses given are fractions of the property's
  // The corners' thicknesses of a shell of material m: those given, else
  // its property's (a blank corner or all).
  void fill(hxint m) {
    const auto& pt = readers::nasstate.shellthick;
    const auto it = pt.find(m);
    if (it == pt.end()) return;
    for (double& v : t) v = v == 0.0 ? it->second : relative ? v * it->second : v;
  }
  void angle(const Nasentry& l, int k) {
    if (l.is(k, naskind::real)) theta = l.rval[k - 1];
    if (!l.is(k, naskind::integer)) return;
    const hxint c = l.ival[k - 1];
    if (const Nassys* sys = readers::nasstate.systems.at(c); sys != nullptr && sys->resolved()) lsys = naslsys(*sys);
  }
  void thick(const Nasentry& l, int from, int count) {
    for (int q = 0; q < count; ++q)
      if (l.is(from + q, naskind::real)) t[q] = l.rval[from + q - 1];
  }
  void offset(const Nasentry& l, int k) {
    if (l.is(k, naskind::real)) zoffs = l.rval[k - 1];
  }
};

// A shell's record written and counted: a 4-node face of corners n[0..3],
// or an 8-node face of corners and mid-sides n[0..7] (nine: its centre
// n[8] too).
void putshell(const hxint* n, int count, Shellfields f, hxint m, hxint eid, hxint pid, const char* name, hxint line) {
  Nasstate& ns = st();
  f.fill(m);
  hxint number = 0;
  if (count == 4) {
    hxint rec[17] = {};
    for (int q = 0; q < 4; ++q) {
      rec[Fc4w::nodes + q] = n[q];
      rec[Fc4w::thick + q] = std::bit_cast<hxint>(f.t[q]);
      ns.shellnodes.push_back(n[q]);
    }
    rec[Fc4w::mat] = m;
    rec[Fc4w::kind] = 1;
    rec[Fc4w::beta] = std::bit_cast<hxint>(f.theta);
    rec[Fc4w::lsys] = f.lsys;
    rec[Fc4w::offset] = std::bit_cast<hxint>(f.zoffs);
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    number = meshadd(&Meshcounts::nshell4);
    ns.elems.push_back({eid, 8 * number + 1});
  } else {
    hxint rec[26] = {};
    for (int q = 0; q < count; ++q) rec[Fc8w::nodes + q] = n[q];
    for (int q = 0; q < 8; ++q) ns.shell8nodes.push_back(n[q]);
    rec[Fc8w::mat] = m;
    for (int q = 0; q < 4; ++q) rec[Fc8w::thick + q] = std::bit_cast<hxint>(f.t[q]);
    rec[Fc8w::offset] = std::bit_cast<hxint>(f.zoffs);
    rec[Fc8w::beta] = std::bit_cast<hxint>(f.theta);
    rec[Fc8w::lsys] = f.lsys;
    scrfc8put(rec);
    meshadd(&Meshcounts::nface8rec);
    meshadd(&Meshcounts::nquadface);
    number = meshadd(&Meshcounts::nshell8);
    ns.elems.push_back({eid, 8 * number + 4});
  }
  const double cls = classof(m);
  if (cls != 2.0 && cls != 5.0) warn(name, eid, line, count == 4 ? " shell " : "q-shell", number, pid, "PSHELL or PCOMP");
}

// The property id of a shell entry (its element id when field 3 is
// blank); false when the entry is dropped.
bool shellpid(const Nasentry& e, hxint& eid, hxint& pid) {
  if (!nasid(e, 2)) return false;
  eid = pid = e.ival[1];
  if (e.is(3, naskind::blank)) return true;
  if (!nasid(e, 3)) return false;
  pid = e.ival[2];
  return true;
}

// CQUAD4, CQUADR, CTRIA3 and CTRIAR.
Nasgot shell4(Nassweep& s, std::int64_t entry, const char* name) {
  const Nasentry& e = s.e;
  hxint eid = 0, pid = 0;
  if (!shellpid(e, eid, pid)) return Nasgot::handled;
  const bool quad = entry == nasw("CQUAD4") || entry == nasw("CQUADR");
  if (quad && !(nasid(e, 4) && nasid(e, 5) && nasid(e, 6) && nasid(e, 7))) return Nasgot::handled;
  if (!quad && !(nasid(e, 4) && nasid(e, 5) && nasid(e, 6))) return Nasgot::handled;
  Lines ls;
  readlines(s, 1, ls);
  Shellfields f;
  hxint g[4] = {};
  const int nc = quad ? 4 : 3;
  for (int q = 0; q < nc; ++q) g[q] = e.ival[3 + q];
  if (!quad) g[3] = g[2];
  f.angle(e, quad ? 8 : 7);
  // ZOFFS follows THETA or MCID on all four (CQUADR's and CTRIAR's too).
  f.offset(e, quad ? 9 : 8);
  if (ls.size() > 1) {
    f.thick(*ls.l[1], 4, nc);
    f.relative = ls.l[1]->is(3, naskind::integer) && ls.l[1]->ival[2] == 1;
  }
  if (!quad) f.t[3] = f.t[2];
  hxint n[4];
  for (int q = 0; q < 4; ++q)
    if ((n[q] = nasnode(g[q], e.line)) == 0) return Nasgot::failed;
  const hxint m = naselemmat(naspk::shell, pid, !e.is(3, naskind::blank), eid);
  if (m == 0) return Nasgot::handled;
  putshell(n, 4, f, m, eid, pid, name, ls.last());
  return Nasgot::handled;
}

// CQUAD8, CTRIA6, CQUAD and CQUAD9: the 4-node face of their corners when
// they give no mid-side grid, else the 8-node face of their corners and
// mid-sides (those they leave blank made at the middles of their edges),
// with a CQUAD's or a CQUAD9's centre when given.
Nasgot shell8(Nassweep& s, const Nasform& f) {
  const Nasentry& e = s.e;
  hxint eid = 0, pid = 0;
  if (!shellpid(e, eid, pid)) return Nasgot::handled;
  Lines ls;
  readlines(s, 1, ls);
  Nasgrids g;
  nasreadgrids(f, std::span<const Nasentry* const>(ls.l, ls.n), g);
  if (g.badline >= 0) {
    // A corner of no id is the deck's undefined grid, as it always was; a
    // mid-side's the first pass named.
    for (int q = 0; q < g.corners; ++q)
      if (g.g[q] <= 0) return nasnode(g.g[q], e.line) == 0 ? Nasgot::failed : Nasgot::handled;
    return Nasgot::handled;
  }
  const bool tria = f.shape == Nasshape::tria;
  Shellfields sf;
  if (ls.size() > 1) {
    const Nasentry& c = *ls.l[1];
    if (tria) {
      sf.angle(c, 2);
      sf.offset(c, 3);
      sf.thick(c, 4, 3);
      sf.t[3] = g.quadratic() && c.is(7, naskind::real) ? c.rval[6] : sf.t[2];
    } else if (f.grids == 8) {
      sf.thick(c, 4, 4);
      sf.angle(c, 8);
      sf.offset(c, 9);
    } else {
      sf.angle(c, 5);
    }
  }
  if (g.centre && !st().nine) {
    g.centre = false;
    Nasleft::add(st().left.centres, e.name, 1);
  }
  hxint n[27] = {}, made = 0;
  if (!gridnodes(g, e.line, n, made)) return Nasgot::failed;
  if (made > 0) Nasleft::add(st().left.made, e.name, made);
  const hxint m = naselemmat(naspk::shell, pid, !e.is(3, naskind::blank), eid);
  if (m == 0) return Nasgot::handled;
  // A triangle is the quadrilateral of its third corner (and mid-side)
  // repeated.
  hxint r[9] = {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]};
  if (tria) {
    const hxint t[8] = {n[0], n[1], n[2], n[2], n[3], n[4], n[5], n[5]};
    std::copy(t, t + 8, r);
  }
  putshell(r, !g.quadratic() ? 4 : g.centre ? 9 : 8, sf, m, eid, pid, f.name, ls.last());
  return Nasgot::handled;
}

}  // namespace

void nasedgegrids() {
  Nasstate& n = st();
  Nassweep s;
  while (s.next()) {
    const Nasform* f = nasform(s.e.name);
    if (f == nullptr) {
      s.skiprest();
      continue;
    }
    Lines ls;
    readlines(s, nasgridlines(*f), ls);
    s.skiprest();
    Nasgrids g;
    nasreadgrids(*f, std::span<const Nasentry* const>(ls.l, ls.n), g);
    if (g.badline >= 0 || !g.quadratic() || g.shape == Nasshape::hexa27) continue;
    const Nasshapedef& d = nasshapedef(g.shape);
    for (int q = g.corners; q < g.corners + g.mids; ++q) {
      if (g.g[q] <= 0) continue;
      const hxint a = nasgrid(g.g[d.edge[q - g.corners][0] - 1]), b = nasgrid(g.g[d.edge[q - g.corners][1] - 1]);
      const hxint m = nasgrid(g.g[q]);
      if (a > 0 && b > 0 && m > 0 && a != b) n.edgemids.try_emplace(edgekey(a, b), n.nnode0 + m);
    }
  }
}

Nasgot nassolidshell(Nassweep& s) {
  if (const Nasform* f = nasform(s.e.name); f != nullptr)
    return f->shape == Nasshape::quad || f->shape == Nasshape::tria ? shell8(s, *f) : solid(s, *f);
  static constexpr struct {
    std::int64_t word;
    const char* name;
  } shells[] = {{nasw("CQUAD4"), " CQUAD4 "}, {nasw("CQUADR"), " CQUADR "}, {nasw("CTRIA3"), " CTRIA3 "},
                {nasw("CTRIAR"), " CTRIAR "}};
  for (const auto& k : shells)
    if (s.is(k.word)) return shell4(s, k.word, k.name);
  return Nasgot::notmine;
}

}  // namespace hx
