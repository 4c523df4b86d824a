// The ICFEP input deck: see icfep.h.
#include "output/deckcheck.h"
#include "output/smalldecks/icfep.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/gensettings.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/outslots.h"
#include "output/quadleft.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "input/warnlimit.h"

namespace hx {

namespace {

// The largest numbers of the element lines of one width of field (eight
// columns, six for the line elements).
struct Icfeptops {
  hxint elem = 0, mat = 0, node = 0;
};

struct Icfep {
  Icfep(const Mergedmesh& m, std::span<const hxint> s) : mesh(m), slots(s), xyz(m.nodes, s) {}
  const Mergedmesh& mesh;
  std::span<const hxint> slots;
  Outslotxyz xyz;
  bool write = true;   // false: the pass only counts the lines it would write
  hxint counter = 0;   // the element numbers, shared by every writer and pass
  hxint lines = 0;     // the element lines written
  Icfeptops tops8, tops6;
  Textbuf text;
};

hxint icfeptype(const Mergedmesh& mesh, hxint m) { return mesh.mats.anyheader(m, Matint::icfepeltype); }

// One element line: its values joined by ", " (e, its type, its node
// count, its material, its nodes).
void elemline(Icfep& d, std::initializer_list<hxint> head, const hxint* nodes, int n, int zeros, bool six = false) {
  ++d.lines;
  Icfeptops& t = six ? d.tops6 : d.tops8;
  t.elem = std::max(t.elem, head.begin()[0]);
  t.mat = std::max(t.mat, head.begin()[3]);
  for (int k = 0; k < n; ++k) t.node = std::max(t.node, nodes[k]);
  if (!d.write) return;
  char* p = d.text.room(static_cast<std::size_t>(head.size() + n + zeros) * 22 + 2);
  bool first = true;
  auto put = [&](hxint v) {
    if (!first) {
      *p++ = ',';
      *p++ = ' ';
    }
    first = false;
    p = putint(p, v);
  };
  for (const hxint v : head) put(v);
  for (int k = 0; k < n; ++k) put(nodes[k]);
  for (int k = 0; k < zeros; ++k) put(0);
  *p++ = '\n';
  d.text.done(p);
  if (d.text.len > Deck::directbytes) {
    decktextput(d.text.text());
    d.text.clear();
  }
}

// The messages of one writer's call: the first ten, then the total. Each
// counts for the end of the run as what it is, a warning or an error (an
// element refused), printed or not.
struct Calltally {
  explicit Calltally(Icfep& icfep) : d(icfep) {}
  Icfep& d;
  Warnlimit w{Msgcount::none};
  void say(const std::string& line, Msgcount kind = Msgcount::warning) {
    // The counting pass warns of nothing: the writing pass says it.
    if (!d.write) return;
    countmsg(kind);
    if (w.take()) w.say(line);
  }
  void total(std::string_view tail) {
    if (d.write) w.close(" Total of " + msgi(w.count(), 6) + std::string(tail));
  }
};

void icfepsolids(Icfep& d) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nbrick20 <= 0) return;
  Calltally t{d};
  hxint rec[29];
  for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
    mesh.brick20(r, rec);
    const hxint m = rec[Br20w::mat];
    if (m <= 0) continue;
    const hxint e = ++d.counter;
    if (icfeptype(mesh, m) != 0) t.say(" warning - 3D solid element " + msgi(e, 9) + " has invalid material");
    hxint nd[20], out[20], flipped = 0;
    for (int v = 0; v < 20; ++v) nd[v] = mesh.nodes.merged(rec[v]);
    // A brick of a node the deck does not hold is one of a shape it has no
    // element for, left out with its nodes (the dispatcher's view, which
    // says so).
    if (std::find(nd, nd + 20, hxint{0}) != nd + 20) continue;
    const hxint count = brickdegen(d.xyz, nd, 2, out, flipped);
    if (count == 20) elemline(d, {e, 0, 20, m}, out, 20, 0);
    else if (count == 0) t.say(" error - brick element " + msgi(e, 9) + " invalid - ignored", Msgcount::error);
  }
  t.total(" 3D solid element warning conditions");
}


hxint distinctcorners(const hxint nd[4]) {
  hxint n = 0;
  for (int q = 0; q < 4; ++q) n += std::find(nd, nd + q, nd[q]) == nd + q ? 1 : 0;
  return n;
}

}  // namespace

bool icfepshapeleft(const Leftelem& e) {
  // (The beams: 2-node ones in no form, 3-node ones as the line elements
  // of a two-dimensional deck alone.)
  if (e.kind == Leftkind::beam2) return true;
  if (e.kind == Leftkind::beam3) return !e.flat;
  // (A brick of no shape is refused, an error: its nodes stay.)
  hxint out[20], flipped = 0;
  return (e.kind == Leftkind::brick20 && brickdegen(e.xyz, e.corners, 1, out, flipped) != 0) ||
         (e.kind == Leftkind::shell8 && distinctcorners(e.corners) < 4);
}

namespace {

// The 8-node faces that are shells of the mesh: fn(record, its nodes as
// written numbers).
template <class Fn>
void eachface8(const Mergedmesh& mesh, Fn&& fn) {
  hxint f[26];
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    mesh.face8(r, f);
    if (f[Fc8w::kind] != 0 || f[Fc8w::mat] <= 0) continue;
    hxint nd[8];
    for (int v = 0; v < 8; ++v) nd[v] = f[v] > 0 ? mesh.nodes.merged(f[v]) : 0;
    fn(f, nd);
  }
}

void icfepshells(Icfep& d, hxint type) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nshell8 <= 0) return;
  Calltally t{d};
  eachface8(mesh, [&](const hxint* f, const hxint* nd) {
    const hxint m = f[Fc8w::mat];
    hxint a = icfeptype(mesh, m);
    if (a != 3 && a != 5) {
      if (type == 3) t.say(" warning - 3D shell element " + msgi(d.counter + 1, 9) + " has invalid material");
      a = 3;
    }
    if (a != type) return;
    const hxint e = ++d.counter;
    if (distinctcorners(nd) < 4) {
      t.say(" error - shell element " + msgi(e, 9) + " invalid - ignored", Msgcount::error);
      return;
    }
    elemline(d, {e, type, 8, m}, nd, 8, 12);
  });
  t.total(" 3D shell element warning conditions");
}

void icfepplane(Icfep& d) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nshell8 <= 0) return;
  Calltally t{d};
  eachface8(mesh, [&](const hxint* f, const hxint* nd) {
    const hxint m = f[Fc8w::mat];
    const hxint e = ++d.counter;
    if (icfeptype(mesh, m) != 0) t.say(" warning - 2D solid element " + msgi(e, 9) + " has invalid material");
    if (distinctcorners(nd) < 4) {
      t.say(" warning - 2D solid element " + msgi(e, 9) + " invalid - ignored");
      return;
    }
    elemline(d, {e, 0, 8, m}, nd, 8, 0);
  });
  t.total(" warnings for 2D solid elements");
}

void icfeplines(Icfep& d, hxint type) {
  const Mergedmesh& mesh = d.mesh;
  if (mesh.counts.nbeam3 <= 0) return;
  Calltally t{d};
  hxint b[31];
  for (hxint r = 1; r <= mesh.counts.nbeam3; ++r) {
    mesh.beam3(r, b);
    const hxint m = b[Bm3w::mat];
    if (m <= 0) continue;
    hxint a = icfeptype(mesh, m);
    if (a < 2 || a > 5) {
      if (type == 2) t.say(" warning - 1D line element" + msgi(d.counter + 1, 9) + " has an invalid material");
      a = 2;
    }
    if (a != type) continue;
    const hxint n1 = mesh.nodes.merged(b[0]), n2 = mesh.nodes.merged(b[1]), n3 = mesh.nodes.merged(b[2]);
    const hxint e = ++d.counter;
    const hxint nodes[8] = {n1, n3, 0, 0, n2, 0, 0, 0};
    elemline(d, {e, type, 3, m}, nodes, 8, 0, true);
  }
  t.total(" warnings for 1D line elements");
}

void elements(Icfep& d, bool flat) {
  d.counter = 0;
  if (flat) {
    icfepplane(d);
    for (hxint t = 2; t <= 5; ++t) icfeplines(d, t);
  } else {
    icfepsolids(d);
    icfepshells(d, 3);
    icfepshells(d, 5);
  }
}

// The elements of kinds the deck has no record for: in the plane the 8-node
// faces and the 3-node beams are its elements, else the 20-node bricks and
// the 8-node faces; a deck that would hold none of the mesh's elements is
// not written. The beams it leaves out are its shape rule's, said with
// their nodes by the dispatcher; the others are named after the writer.
struct Icfepleft {
  std::string left;    // "1 solid (8-node brick) and 2 beams", "" for none
  std::string others;  // those of them the dispatcher does not name: no beam
  std::string takes;
  bool one = false;   // one of the others is left out
  bool none = false;  // the mesh has elements, none of a kind the deck takes
};
Icfepleft icfepleft(const Mergedcounts& c, bool flat) {
  Quadleft q;
  q.bricks8 = c.nbrick8;
  q.shells4 = c.nshell4;
  q.beams = flat ? c.nbeam2 : c.nbeam2 + c.nbeam3;
  q.points = c.npoint;
  auto named = [&](const Quadleft& k) {
    const std::string s = othersleft(k);
    if (!flat || c.nbrick20 <= 0) return s;
    return std::to_string(c.nbrick20) + " quadratic solid" + (c.nbrick20 == 1 ? " (20-node brick)" : "s (20-node bricks)") +
           (s.empty() ? "" : " and " + s);
  };
  Icfepleft l;
  l.left = named(q);
  l.none = !l.left.empty() && (flat ? c.nshell8 + c.nbeam3 : c.nbrick20 + c.nshell8) <= 0;
  q.beams = 0;
  l.others = named(q);
  l.takes = flat ? "8-node shells and 3-node beams only" : "20-node bricks and 8-node shells only";
  l.one = q.bricks8 + q.shells4 + q.points + (flat ? c.nbrick20 : 0) == 1;
  return l;
}

}  // namespace

void icfepwrite(const Mergedmesh& mesh, Deck& deck) {
  const Deckscope scope(deck, mesh);
  std::vector<hxint> table;
  const std::span<const hxint> slots = outslots(mesh.nodes, table);
  Icfep d(mesh, slots);
  const double tol = coordtol.zerotol;
  // Two-dimensional where every written node lies in z = 0.
  const bool flat = flatslots(mesh.nodes, slots);
  // The element lines counted first: the header holds the number written,
  // and every number is checked against its field before the first line.
  d.write = false;
  elements(d, flat);
  const hxint nn = static_cast<hxint>(slots.size());
  auto fit = [](const Icfeptops& t, int w, std::string_view card) {
    return deckint(t.elem, w, "the element number field", card) && deckint(t.mat, w, "the material field", card) &&
           deckint(t.node, w, "a node field", card);
  };
  if (!deckint(nn, 8, "the node number field", "the node lines") || !fit(d.tops8, 8, "the element lines") ||
      !fit(d.tops6, 6, "the line element lines"))
    return;
  const Icfepleft left = icfepleft(mesh.counts, flat);
  if (left.none) {
    putmsgtext(" warning - no ICFEP deck is written: it takes " + left.takes + ", and the mesh has no element but " +
               left.left);
    setdeckfailed(1);
    return;
  }
  putmsgtext(" creating ICFEP input deck");
  deckput("Hexmaker file");
  deckput(fmti(flat ? 2 : 3, 8));
  deckput(fmti(nn, 8));
  deckput(fmti(d.lines, 8));
  const hxint w = std::min<hxint>(gensettings().ndigits + 7, 20);
  deckfigures(static_cast<int>(w) - 7, realwreadback(w));
  Textbuf text;
  for (hxint c = 1; c <= nn; ++c) {
    const hxint s = slots[static_cast<std::size_t>(c - 1)];
    char* p = text.room(96);
    p = putiw(p, c, 8);
    for (int a = 0; a < (flat ? 2 : 3); ++a) {
      *p++ = ',';
      *p++ = ' ';
      realfmtw(w, p, tolcoord(mesh.nodes.coord(s, a), tol));
      p += 20;
    }
    *p++ = '\n';
    text.done(p);
    if (text.len > Deck::directbytes) {
      decktextput(text.text());
      text.clear();
    }
  }
  decktextput(text.text());
  d.write = true;
  d.lines = 0;
  elements(d, flat);
  decktextput(d.text.text());
  if (!left.others.empty())
    putmsgtext(" warning - " + left.others + (left.one ? " is" : " are") + " not in the ICFEP deck, which takes " + left.takes);
}

}  // namespace hx
