// The NASTRAN solid and shell elements of the element sweep: CHEXA,
// CHEXA27, CPENTA, CTETRA and CPYRAM as 8-node bricks (wedges, tetrahedra
// and pyramids degenerate ones) or 20-node bricks when their mid-edge nodes
// are all given; CQUAD4, CQUADR, CTRIA3 and CTRIAR as 4-node faces, CQUAD8
// and CTRIA6 as 8-node faces, with their thicknesses, angle or material
// system and offset.
#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

// Field k of line l of an element's lines (0 when the line is missing or
// the field is no integer).
struct Lines {
  const Nasentry* l[4];
  Nasentry more[3];
  std::size_t n = 0;
  std::size_t size() const { return n; }
  hxint at(std::size_t line, int k) const {
    return line < n && l[line]->is(k, naskind::integer) ? l[line]->ival[k - 1] : 0;
  }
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

void warn(std::string_view name, hxint eid, hxint line, std::string_view record, hxint number) {
  if (!naswarnwanted()) return;
  naspropwarn(" warning - NASTRAN " + std::string(name) + " element " + fmti(eid, 10) + ", line " + fmti(line, 10),
              std::string(11, ' ') + "Hexmaker " + std::string(record) + " element number " + fmti(number, 10) +
                  " has no properties");
}

struct Solid {
  std::int64_t word;
  const char* entry;
  const char* name;   // in its 8 columns
  std::size_t cont;   // continuation records read
};

Nasgot solid(Nassweep& s, const Solid& k) {
  const Nasentry& e = s.e;
  if (!nasid(e, 2)) return Nasgot::handled;
  const hxint eid = e.ival[1];
  const hxint pid = e.is(3, naskind::integer) ? e.ival[2] : eid;
  Lines ls;
  readlines(s, k.cont, ls);
  const std::int64_t entry = k.word;
  // The grid ids: corners c[0..7] and the mid-edge words of a 20-node
  // brick (words 9-20) and the further nodes of a 27-node one.
  hxint g[27] = {};
  auto fill = [&](int first, std::size_t line, int from, int to) {
    for (int f = from; f <= to; ++f) g[first++ - 1] = ls.at(line, f);
  };
  int corners = 0, mids = 0;  // the counts of corner and mid-edge grids (G numbering)
  if (entry == nasw("CHEXA")) {
    fill(1, 0, 4, 9), fill(7, 1, 2, 3), fill(9, 1, 4, 9), fill(15, 2, 2, 7);
    corners = 8, mids = 12;
  } else if (entry == nasw("CHEXA27")) {
    fill(1, 0, 4, 9), fill(7, 1, 2, 9), fill(15, 2, 2, 9), fill(23, 3, 2, 6);
    corners = 8, mids = 19;
  } else if (entry == nasw("CPENTA")) {
    fill(1, 0, 4, 9), fill(7, 1, 2, 9), fill(15, 2, 2, 2);
    corners = 6, mids = 9;
  } else if (entry == nasw("CTETRA")) {
    fill(1, 0, 4, 9), fill(7, 1, 2, 5);
    corners = 4, mids = 6;
  } else {
    fill(1, 0, 4, 9), fill(7, 1, 2, 8);
    corners = 5, mids = 8;
  }
  for (int q = 0; q < corners; ++q)
    if (g[q] <= 0) {
      // A corner the deck does not give: the element has no shape.
      putmsgtext(" error - missing grid of " + std::string(k.entry) + " at line " + std::to_string(ls.last()));
      return Nasgot::handled;
    }
  bool quad = entry == nasw("CHEXA27");
  if (!quad) {
    quad = true;
    for (int q = corners; q < corners + mids; ++q) quad = quad && g[q] > 0;
  }
  const int used = quad ? corners + mids : corners;
  hxint n[27] = {};
  for (int q = 0; q < used; ++q)
    if ((n[q] = nasnode(g[q], ls.last())) == 0) return Nasgot::failed;
  const hxint m = naselemmat(naspk::solid, pid, e.is(3, naskind::integer), eid);
  if (m == 0) return Nasgot::handled;
  auto G = [&](int i) { return n[i - 1]; };
  hxint c[8];
  if (entry == nasw("CPENTA")) {
    const hxint t[8] = {G(4), G(5), G(2), G(1), G(6), G(6), G(3), G(3)};
    std::copy(t, t + 8, c);
  } else if (entry == nasw("CTETRA")) {
    const hxint t[8] = {G(1), G(2), G(2), G(3), G(1), G(4), G(4), G(3)};
    std::copy(t, t + 8, c);
  } else if (entry == nasw("CPYRAM")) {
    const hxint t[8] = {G(1), G(2), G(3), G(4), G(5), G(5), G(5), G(5)};
    std::copy(t, t + 8, c);
  } else {
    std::copy(n, n + 8, c);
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
    if (entry == nasw("CHEXA")) {
      const hxint t[12] = {G(9), G(10), G(11), G(12), G(17), G(18), G(19), G(20), G(13), G(14), G(15), G(16)};
      std::copy(t, t + 12, mid);
    } else if (entry == nasw("CHEXA27")) {
      for (int q = 0; q < 12; ++q) mid[q] = G(9 + q);
      for (int q = 0; q < 7; ++q) rec[22 + q] = G(21 + q);
    } else if (entry == nasw("CPENTA")) {
      const hxint t[12] = {G(13), G(11), G(7), G(10), G(6), G(12), G(3), G(12), G(15), G(14), G(8), G(9)};
      std::copy(t, t + 12, mid);
    } else if (entry == nasw("CTETRA")) {
      const hxint t[12] = {G(5), G(2), G(6), G(7), G(8), G(4), G(10), G(7), G(1), G(9), G(9), G(3)};
      std::copy(t, t + 12, mid);
    } else {
      const hxint t[12] = {G(6), G(7), G(8), G(9), G(5), G(5), G(5), G(5), G(10), G(11), G(12), G(13)};
      std::copy(t, t + 12, mid);
    }
    std::copy(mid, mid + 12, rec + 8);
    rec[Br20w::mat] = m;
    rec[Br20w::flags] = 255;
    scrbr20put(rec);
    number = meshadd(&Meshcounts::nbrick20);
    meshadd(&Meshcounts::nquadface, 6);
    ns.elems.push_back({eid, 8 * number + 5});
  }
  if (classof(m) != 1.0) warn(k.name, eid, ls.last(), quad ? "qbrick " : " brick ", number);
  return Nasgot::handled;
}

// The thicknesses, the angle or the material system and the offset of a
// shell.
struct Shellfields {
  double t[4] = {}, theta = 0.0, zoffs = 0.0;
  hxint lsys = 0;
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

Nasgot shell(Nassweep& s, std::int64_t entry, const char* name) {
  const Nasentry& e = s.e;
  if (!nasid(e, 2)) return Nasgot::handled;
  const hxint eid = e.ival[1];
  hxint pid = eid;
  if (!e.is(3, naskind::blank)) {
    if (!nasid(e, 3)) return Nasgot::handled;
    pid = e.ival[2];
  }
  const bool quad = entry == nasw("CQUAD4") || entry == nasw("CQUADR");
  const bool tria = entry == nasw("CTRIA3") || entry == nasw("CTRIAR");
  if (quad && !(nasid(e, 4) && nasid(e, 5) && nasid(e, 6) && nasid(e, 7))) return Nasgot::handled;
  if (tria && !(nasid(e, 4) && nasid(e, 5) && nasid(e, 6))) return Nasgot::handled;
  Lines ls;
  readlines(s, 1, ls);
  const bool cont = ls.size() > 1;
  const Nasentry& c = cont ? *ls.l[1] : e;
  Shellfields f;
  hxint g[8] = {};
  if (quad || tria) {
    const int nc = quad ? 4 : 3;
    for (int q = 0; q < nc; ++q) g[q] = e.ival[3 + q];
    if (tria) g[3] = g[2];
    f.angle(e, quad ? 8 : 7);
    if (entry == nasw("CQUAD4") || entry == nasw("CTRIA3")) f.offset(e, quad ? 9 : 8);
    if (cont) f.thick(c, 4, nc);
    if (tria) f.t[3] = f.t[2];
  } else if (entry == nasw("CQUAD8")) {
    for (int q = 0; q < 6; ++q) g[q] = ls.at(0, 4 + q);
    g[6] = ls.at(1, 2);
    g[7] = ls.at(1, 3);
    for (int q = 4; q < 8; ++q)
      if (g[q] <= 0) g[q] = g[q - 4];
    if (cont) {
      f.thick(c, 4, 4);
      f.angle(c, 8);
      f.offset(c, 9);
    }
  } else {
    const hxint t[6] = {ls.at(0, 4), ls.at(0, 5), ls.at(0, 6), ls.at(0, 7), ls.at(0, 8), ls.at(0, 9)};
    const hxint r[8] = {t[0], t[1], t[2], t[2], t[3] > 0 ? t[3] : t[0], t[4] > 0 ? t[4] : t[1],
                        t[5] > 0 ? t[5] : t[2], t[5] > 0 ? t[5] : t[2]};
    std::copy(r, r + 8, g);
    if (cont) {
      f.angle(c, 2);
      f.offset(c, 3);
      f.thick(c, 4, 3);
      if (c.is(7, naskind::real)) f.t[3] = c.rval[6];
    }
  }
  const int count = quad || tria ? 4 : 8;
  hxint n[8];
  for (int q = 0; q < count; ++q)
    if ((n[q] = nasnode(g[q], e.line)) == 0) return Nasgot::failed;
  const hxint m = naselemmat(naspk::shell, pid, !e.is(3, naskind::blank), eid);
  if (m == 0) return Nasgot::handled;
  Nasstate& ns = st();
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
    rec[Fc4w::beta + 1] = f.lsys;
    rec[Fc4w::offset] = std::bit_cast<hxint>(f.zoffs);
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    number = meshadd(&Meshcounts::nshell4);
    ns.elems.push_back({eid, 8 * number + 1});
  } else {
    hxint rec[26] = {};
    for (int q = 0; q < 8; ++q) rec[Fc8w::nodes + q] = n[q];
    rec[Fc8w::mat] = m;
    for (int q = 0; q < 4; ++q) rec[Fc8w::thick + q] = std::bit_cast<hxint>(f.t[q]);
    rec[15] = std::bit_cast<hxint>(f.zoffs);
    rec[16] = std::bit_cast<hxint>(f.theta);
    rec[20] = f.lsys;
    scrfc8put(rec);
    meshadd(&Meshcounts::nface8rec);
    meshadd(&Meshcounts::nquadface);
    number = meshadd(&Meshcounts::nshell8);
    ns.elems.push_back({eid, 8 * number + 4});
  }
  const double cls = classof(m);
  if (cls != 2.0 && cls != 5.0) warn(name, eid, ls.last(), count == 4 ? " shell " : "q-shell", number);
  return Nasgot::handled;
}

}  // namespace

Nasgot nassolidshell(Nassweep& s) {
  static constexpr Solid solids[] = {{nasw("CHEXA"), "CHEXA", "  CHEXA ", 2},  {nasw("CHEXA27"), "CHEXA27", "CHEXA27 ", 3}, {nasw("CPENTA"), "CPENTA", " CPENTA ", 2},
                                     {nasw("CTETRA"), "CTETRA", " CTETRA ", 1}, {nasw("CPYRAM"), "CPYRAM", " CPYRAM ", 1},  {nasw("CPYRA"), "CPYRA", " CPYRAM ", 1}};
  for (const Solid& k : solids) {
    if (!s.is(k.word)) continue;
    Solid kk = k;
    if (k.word == nasw("CPYRA")) kk = {nasw("CPYRAM"), "CPYRAM", k.name, k.cont};
    return solid(s, kk);
  }
  static constexpr struct {
    std::int64_t word;
    const char* entry;
    const char* name;
  } shells[] = {{nasw("CTRIA6"), "CTRIA6", " CTRIA6 "}, {nasw("CQUAD8"), "CQUAD8", " CQUAD8 "}, {nasw("CQUAD4"), "CQUAD4", " CQUAD4 "},
                {nasw("CQUADR"), "CQUADR", " CQUADR "}, {nasw("CTRIA3"), "CTRIA3", " CTRIA3 "}, {nasw("CTRIAR"), "CTRIAR", " CTRIAR "}};
  for (const auto& k : shells)
    if (s.is(k.word)) return shell(s, k.word, k.name);
  return Nasgot::notmine;
}

}  // namespace hx
