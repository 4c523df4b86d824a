// The discrete elements of the keyword deck: see discretecards.h.
//
// Each spring and damper definition of a kind with a material takes the
// next part identifier after the beam parts (a spring-and-damper, kind 7,
// two: its spring and its dashpot); the elements of the part phase come
// first, definition by definition, then the springs of "spring", numbered
// 1, 2, ... in that order; the masses are those of "pm", then the mass
// points of "npm" by their numbers. An end on a node that is not in the
// deck is no end.
#include "output/lsdyna/discretecards.h"

#include <bit>
#include <cmath>
#include <span>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/loadcards.h"
#include "output/springends.h"

namespace hx {

namespace {

hxint records(std::span<const std::int64_t> list, hxint n) { return static_cast<hxint>(list.size()) / n; }

// Word k (from 1) of record r (from 1) of a list of records of n words:
// as an integer and as a real; 0 out of range.
std::int64_t word(std::span<const std::int64_t> list, hxint n, hxint r, hxint k) {
  // The record is tested before its place is formed: a number as typed
  // (the point mass of a spring's end) may lie beyond every record.
  if (r < 1 || r > records(list, n) || k < 1 || k > n) return 0;
  return list[static_cast<std::size_t>(n * (r - 1) + k - 1)];
}
double real(std::span<const std::int64_t> list, hxint n, hxint r, hxint k) {
  return std::bit_cast<double>(word(list, n, r, k));
}

constexpr hxint dw = Mergedmesh::springdefwords, ew = Mergedmesh::springelemwords, sw = Mergedmesh::springwords;

// The kind of definition d; 0 for none.
hxint defkind(const Mergedmesh& mesh, hxint d) { return word(mesh.springdefs, dw, d, Spdw::kind); }

// Kinds that write a material, a section and a part.
bool haspart(hxint kind) { return (kind >= 1 && kind <= 9) || kind == scalarkind || kind == 11; }

// The merged number of node index i in the deck; 0 for none.
hxint endnode(const Mergedmesh& mesh, hxint i) { return i >= 1 ? mesh.nodes.merged(i) : 0; }

// Whether the orientation entry a holds what an element of option o holds
// (three components, or the two nodes of option 3).
bool sameorient(const Sdorient& a, hxint o, const double v[3]) {
  if (a.option != o - 1) return false;
  if (o == 3) return std::lround(a.v[0]) == std::lround(v[0]) && std::lround(a.v[1]) == std::lround(v[1]);
  return a.v[0] == v[0] && a.v[1] == v[1] && a.v[2] == v[2];
}

hxint orientid(const std::vector<Sdorient>& list, hxint o, const double v[3]) {
  if (o < 1) return 0;
  for (std::size_t k = 0; k < list.size(); ++k)
    if (sameorient(list[k], o, v)) return static_cast<hxint>(k + 1);
  return 0;
}

void elementcard(hxint e, hxint part, hxint a, hxint b, hxint vid, double scale, hxint print, double offset) {
  Cardline()
      .i(e)
      .i(part)
      .i(a > 0 ? deckid(Idkind::node, a) : 0)
      .i(b > 0 ? deckid(Idkind::node, b) : 0)
      .i(vid)
      .r(scale)
      .i(print)
      .r(offset)
      .put();
}

// The material card of definition d of kind k with identifier id; its load
// curves checked among the warnings lc.
void materialcards(const Mergedmesh& mesh, hxint d, hxint kind, hxint id, Warnlimit& lc) {
  auto r = [&](hxint k) { return real(mesh.springdefs, dw, d, k); };
  auto i = [&](hxint k) { return static_cast<hxint>(word(mesh.springdefs, dw, d, k)); };
  auto curve = [&](hxint n) {
    if (n < 1) lc.warn(" warning - Spring/Damper load curve definition required");
    else lcdcheck("  Damper  ", n, lc);
  };
  switch (kind) {
    case 1: deckput("*MAT_SPRING_ELASTIC"); Cardline().i(id).r(r(2)).put(); break;
    case 2: deckput("*MAT_DAMPER_VISCOUS"); Cardline().i(id).r(r(2)).put(); break;
    case 3: deckput("*MAT_SPRING_ELASTOPLASTIC"); Cardline().i(id).r(r(2)).r(r(3)).r(r(4)).put(); break;
    case 4: deckput("*MAT_SPRING_NONLINEAR_ELASTIC"); Cardline().i(id).i(i(2)).i(i(3)).put(); break;
    case 5:
      deckput("*MAT_DAMPER_NONLINEAR_VISCOUS");
      Cardline().i(id).i(i(2)).put();
      curve(i(2));
      break;
    case 6:
      deckput("*MAT_SPRING_GENERAL_NONLINEAR");
      Cardline().i(id).i(i(2)).i(i(3)).r(r(4)).r(r(5)).r(r(6)).put();
      curve(i(2));
      curve(i(3));
      break;
    case 7:
      deckput("*MAT_SPRING_ELASTIC");
      Cardline().i(id).r(r(2)).put();
      deckput("*MAT_DAMPER_VISCOUS");
      Cardline().i(id + 1).r(r(3)).put();
      break;
    case 8:
      deckput("*MAT_SPRING_MAXWELL");
      Cardline().i(id).r(r(2)).r(r(3)).r(r(4)).r(r(5)).r(r(6)).r(r(7)).put();
      break;
    case 9:
      deckput("*MAT_SPRING_INELASTIC");
      Cardline().i(id).i(i(2)).r(r(3)).r(static_cast<double>(i(4))).put();
      curve(i(2));
      break;
    case scalarkind:
      // Its K; its GE and S, which the card has not, named by the caller.
      deckput("*MAT_SPRING_ELASTIC");
      Cardline().i(id).r(r(2)).put();
      break;
    case 11:
      deckput("*MAT_SPRING_MUSCLE");
      Cardline().i(id).r(r(2)).r(r(3)).r(r(4)).r(r(5)).r(r(6)).r(r(7)).r(r(26)).put();
      Cardline().r(r(27)).r(r(28)).r(r(29)).put();
      break;
    default: break;
  }
}

// The section and part of definition d, of its own DRO (a torsional part
// of a scalar elastic definition 1).
void sectionpart(const Mergedmesh& mesh, hxint d, hxint id, hxint title, hxint dro) {
  auto r = [&](hxint k) { return real(mesh.springdefs, dw, d, k); };
  deckput("*SECTION_DISCRETE");
  Cardline().i(id).i(dro).r(r(Spdw::dmf)).r(r(Spdw::tv)).r(r(Spdw::cl)).r(r(Spdw::fd)).put();
  Cardline().r(r(Spdw::dlc)).r(r(Spdw::dlt)).put();
  deckput("*PART");
  deckput("Material " + fmti(title, 6) + " Discrete Elements Part");
  Cardline().i(id).i(id).i(id).put();
}

// A vector along the axis of freedom f (1 to 6) of a spring of definition
// def, where the definition's section acts in that kind; none else.
Sddir alongfreedom(const Mergedmesh& mesh, hxint def, int f) {
  Sddir d;
  if (f < 1 || f > 6) return d;
  const hxint kind = defkind(mesh, def);
  if (haspart(kind) && kind != scalarkind && (f >= 4) != (word(mesh.springdefs, dw, def, Spdw::dro) == 1)) return d;
  d.option = 1;
  d.v[(f - 1) % 3] = 1.0;
  d.freedom = f;
  return d;
}

}  // namespace

Sddir sdspringdir(const Mergedmesh& mesh, hxint s) {
  Sddir d;
  const hxint o = word(mesh.springs, sw, s, 9);
  if (o >= 1 && o <= 3) {
    d.option = o;
    d.v[0] = real(mesh.springs, sw, s, 12);
    d.v[1] = real(mesh.springs, sw, s, 13);
    d.v[2] = o == 3 ? 0.0 : real(mesh.springs, sw, s, 14);
    return d;
  }
  hxint ends[2];
  sdspringends(mesh, s, ends);
  const hxint c1 = word(mesh.springs, sw, s, 3), c2 = word(mesh.springs, sw, s, 6);
  const bool first = ends[0] != 0;
  return alongfreedom(mesh, word(mesh.springs, sw, s, 7),
                      springfreedom(first ? c1 : c2, first ? c2 : c1, (ends[0] == 0) != (ends[1] == 0)));
}

Sddir sdelemdir(const Mergedmesh& mesh, hxint r, hxint def) {
  Sddir d;
  const hxint o = word(mesh.springelems, ew, r, Spdelemw::orient);
  if (o >= 1 && o <= 3) {
    d.option = o;
    for (int k = 0; k < 3; ++k) d.v[k] = real(mesh.springelems, ew, r, Spdelemw::vector + k);
    return d;
  }
  return alongfreedom(mesh, def,
                      springfreedom(word(mesh.springelems, ew, r, Spdelemw::dofs2),
                                    word(mesh.springelems, ew, r, Spdelemw::dofs1), false));
}

void sdspringends(const Mergedmesh& mesh, hxint s, hxint ends[2]) {
  for (int e = 0; e < 2; ++e) {
    const hxint kind = word(mesh.springs, sw, s, 1 + 3 * e);
    hxint number = word(mesh.springs, sw, s, 2 + 3 * e);
    ends[e] = 0;
    if (kind < 1 || number < 1) continue;
    if (kind == 2) number = word(mesh.masspoints, Mergedmesh::masswords, number, 1);
    ends[e] = endnode(mesh, number);
  }
}

void Springwarn::say(const std::string& text) { count.warn(text); }
void Springwarn::dofs(hxint e, hxint code) {
  if (sdpartialdofs(code)) say(" warning - spring " + msgi(e, 6) + ", ignored incorrect degrees of freedom for LS-DYNA");
}
void Springwarn::noproperties(hxint e) { say(" warning - spring " + msgi(e, 6) + " has no properties"); }
void Springwarn::summary(std::string_view deck, hxint springs) const {
  count.close(" warning - there were " + msgi(count.count(), 6) + " warnings for springs");
  if (springs > 0)
    putmsgtext(" warning - the " + std::string(deck) + " deck writes " + msgi(springs, 8) +
               " springs each as one discrete element along the line of its nodes or its orientation, not one a freedom");
}

hxint sdpointinertias(const Mergedmesh& mesh, const std::function<void(hxint, double, const double*)>& fn) {
  hxint lost = 0;
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints})
    for (std::size_t r = 0; r + Mergedmesh::masswords <= list.size(); r += Mergedmesh::masswords) {
      if (list[r] <= 0) continue;
      const hxint node = mesh.nodes.merged(list[r]);
      // Words 3 to 5: the moments of inertia about x, y and z.
      const double inertia[3] = {std::bit_cast<double>(list[r + 2]), std::bit_cast<double>(list[r + 3]),
                                 std::bit_cast<double>(list[r + 4])};
      if (node <= 0) ++lost;
      else fn(node, std::bit_cast<double>(list[r + 1]), inertia);
    }
  return lost;
}

hxint sdpointmasses(const Mergedmesh& mesh, const std::function<void(hxint, double)>& fn) {
  return sdpointinertias(mesh, [&fn](hxint node, double mass, const double*) { fn(node, mass); });
}

bool sdpartialdofs(hxint code) {
  hxint f[6];
  octunpack6(f, code);
  hxint set = 0;
  for (hxint v : f) set += v != 0 ? 1 : 0;
  return set != 0 && set != 6;
}

Discretecounts discretecount(const Mergedmesh& mesh) {
  Discretecounts c;
  const hxint defs = records(mesh.springdefs, dw);
  for (hxint d = 1; d <= defs; ++d) {
    const hxint kind = defkind(mesh, d);
    if (haspart(kind)) c.materials += kind == 7 ? 2 : 1;
  }
  for (hxint d = 1; d <= defs; ++d) {
    const hxint count = word(mesh.springdefs, dw, d, Spdw::count), before = word(mesh.springdefs, dw, d, Spdw::before);
    for (hxint e = before + 1; e <= before + count; ++e)
      if (word(mesh.springelems, ew, e, Spdelemw::second) != 0 && word(mesh.springelems, ew, e, Spdelemw::first) != 0)
        c.elements += defkind(mesh, d) == 7 ? 2 : 1;
  }
  for (hxint s = 1; s <= records(mesh.springs, sw); ++s) {
    hxint ends[2];
    sdspringends(mesh, s, ends);
    if (ends[0] == 0 && ends[1] == 0) continue;
    const hxint d = word(mesh.springs, sw, s, 7);
    c.elements += d >= 1 && d <= defs && defkind(mesh, d) == 7 ? 2 : 1;
  }
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints})
    for (std::size_t r = 0; r + Mergedmesh::masswords <= list.size(); r += Mergedmesh::masswords)
      if (list[r] > 0) ++c.masses;
  return c;
}

std::vector<Sdorient> sdorientbuild(const Mergedmesh& mesh) {
  std::vector<Sdorient> list;
  auto add = [&](hxint o, const double v[3], bool shared) {
    if (shared && orientid(list, o, v) != 0) return;
    list.push_back({o - 1, {v[0], v[1], v[2]}});
  };
  const hxint defs = records(mesh.springdefs, dw);
  for (hxint d = 1; d <= defs; ++d) {
    const hxint count = word(mesh.springdefs, dw, d, Spdw::count), before = word(mesh.springdefs, dw, d, Spdw::before);
    for (hxint e = before + 1; e <= before + count; ++e) {
      const Sddir o = sdelemdir(mesh, e, d);
      if (o.option != 0) add(o.option, o.v, o.option <= 2);
    }
  }
  for (hxint s = 1; s <= records(mesh.springs, sw); ++s) {
    const Sddir o = sdspringdir(mesh, s);
    if (o.option != 0) add(o.option, o.v, true);
  }
  return list;
}

void discretecards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  kwcomment(32, -1);
  const Discretecounts counts = discretecount(mesh);
  const std::vector<Sdorient> orients = sdorientbuild(mesh);
  // Group 1: a material, a section and a part for each definition that has
  // properties.
  const hxint defs = records(mesh.springdefs, dw);
  std::vector<hxint> partof(static_cast<std::size_t>(defs + 1), 0), torsionof(partof);
  // A scalar elastic definition of a spring along a rotation takes a
  // torsional part of its own besides.
  std::vector<bool> torsional(static_cast<std::size_t>(defs + 1), false);
  auto rotation = [&](hxint d, const Sddir& dir) {
    if (d >= 1 && d <= defs && dir.freedom >= 4 && defkind(mesh, d) == scalarkind) torsional[static_cast<std::size_t>(d)] = true;
  };
  for (hxint d = 1; d <= defs; ++d) {
    const hxint count = word(mesh.springdefs, dw, d, Spdw::count), before = word(mesh.springdefs, dw, d, Spdw::before);
    for (hxint r = before + 1; r <= before + count; ++r) rotation(d, sdelemdir(mesh, r, d));
  }
  for (hxint s = 1; s <= records(mesh.springs, sw); ++s) rotation(word(mesh.springs, sw, s, 7), sdspringdir(mesh, s));
  if (counts.materials > 0) {
    kwheading("DISCRETE SPRINGS AND DAMPERS MATERIALS");
    Warnlimit lc;
    hxint damped = 0;
    for (hxint d = 1; d <= defs; ++d) {
      const hxint kind = defkind(mesh, d);
      if (!haspart(kind)) continue;
      const hxint id = k.beampartid + 1;
      partof[static_cast<std::size_t>(d)] = id;
      k.beampartid = kind == 7 ? id + 1 : id;
      materialcards(mesh, d, kind, id, lc);
      sectionpart(mesh, d, id, id, word(mesh.springdefs, dw, d, Spdw::dro));
      if (kind == 7) sectionpart(mesh, d, id + 1, id, word(mesh.springdefs, dw, d, Spdw::dro));
      if (kind != scalarkind) continue;
      if (torsional[static_cast<std::size_t>(d)]) {
        const hxint t = ++k.beampartid;
        torsionof[static_cast<std::size_t>(d)] = t;
        materialcards(mesh, d, kind, t, lc);
        sectionpart(mesh, d, t, t, 1);
      }
      // GE and S (a blank one unset) of no card here.
      for (const hxint w : {hxint{3}, hxint{4}}) {
        const double v = real(mesh.springdefs, dw, d, w);
        if (v > unsetreal && v != 0.0) {
          ++damped;
          break;
        }
      }
    }
    lcdclose(lc);
    if (damped > 0)
      putmsgtext(" warning - the LS-DYNA keyword deck has no card for the damping coefficient GE or the stress coefficient S of " +
                 counted(damped, "scalar elastic spring definition", "scalar elastic spring definitions") + ": left out");
  }
  // Group 2: the orientation vectors the elements name.
  if (!orients.empty()) {
    kwheading("ORIENTATION VECTORS");
    deckput("*DEFINE_SD_ORIENTATION");
    for (std::size_t v = 0; v < orients.size(); ++v) {
      const Sdorient& o = orients[v];
      const hxint id = static_cast<hxint>(v + 1);
      if (o.option == 2) {
        // Two nodes of the deck.
        hxint n[2];
        for (int q = 0; q < 2; ++q) {
          const hxint m = endnode(mesh, std::lround(o.v[q]));
          n[q] = m > 0 ? deckid(Idkind::node, m) : 0;
        }
        Cardline().i(id).i(2).empty().empty().empty().i(n[0]).i(n[1]).put();
      } else {
        Cardline().i(id).i(o.option).r(o.v[0]).r(o.v[1]).r(o.v[2]).put();
      }
    }
  }
  // Group 3: the elements of the part phase, then the springs.
  if (counts.elements > 0) {
    kwheading("DISCRETE SPRINGS AND DAMPERS");
    hxint e = 0;
    Springwarn warn;
    auto keyword = [&] {
      if (e == 0) deckput("*ELEMENT_DISCRETE");
    };
    // The elements along a line of nodes or an orientation, not one
    // freedom of theirs, for the summary.
    hxint alongline = 0;
    // The part of a spring of definition d along dir: a torsional one of a
    // scalar elastic definition along a rotation.
    auto partalong = [&](hxint d, const Sddir& dir) {
      if (d < 1 || d > defs) return hxint{0};
      const std::size_t at = static_cast<std::size_t>(d);
      return dir.freedom >= 4 && torsionof[at] != 0 ? torsionof[at] : partof[at];
    };
    for (hxint d = 1; d <= defs; ++d) {
      const hxint count = word(mesh.springdefs, dw, d, Spdw::count), before = word(mesh.springdefs, dw, d, Spdw::before);
      for (hxint r = before + 1; r <= before + count; ++r) {
        auto iw = [&](hxint w) { return static_cast<hxint>(word(mesh.springelems, ew, r, w)); };
        auto rw = [&](hxint w) { return real(mesh.springelems, ew, r, w); };
        const hxint a = endnode(mesh, iw(Spdelemw::second));
        const hxint b = endnode(mesh, iw(Spdelemw::first));
        if (a == 0 || b == 0) continue;
        const Sddir dir = sdelemdir(mesh, r, d);
        const hxint part = partalong(d, dir);
        const hxint vid = orientid(orients, dir.option, dir.v);
        const double scale = rw(Spdelemw::scale), offset = rw(Spdelemw::offset);
        const hxint print = iw(Spdelemw::print);
        const hxint dofa = iw(Spdelemw::dofs2), dofb = iw(Spdelemw::dofs1);
        // The freedoms of a spring along its one freedom are its own.
        auto dofs = [&] {
          if (dir.freedom != 0) return;
          warn.dofs(e, dofa);
          warn.dofs(e, dofb);
          ++alongline;
        };
        keyword();
        elementcard(++e, part, a, b, vid, scale, print, offset);
        dofs();
        if (defkind(mesh, d) == 7) {
          elementcard(++e, part + 1, a, b, vid, scale, print, offset);
          dofs();
        } else if (part == 0) {
          warn.noproperties(e);
        }
      }
    }
    for (hxint s = 1; s <= records(mesh.springs, sw); ++s) {
      hxint ends[2];
      sdspringends(mesh, s, ends);
      if (ends[0] == 0 && ends[1] == 0) continue;
      const Sddir dir = sdspringdir(mesh, s);
      // One end is a spring to ground (N2 0), which acts along a direction
      // of its own or of its one freedom alone.
      if ((ends[0] == 0 || ends[1] == 0) && dir.option == 0) {
        warn.say(" warning - numbered spring " + msgi(s, 6) +
                 " has one end and no direction, of its own or of one freedom: left out");
        continue;
      }
      const hxint d = word(mesh.springs, sw, s, 7);
      const hxint part = partalong(d, dir);
      const hxint vid = orientid(orients, dir.option, dir.v);
      const double scale = real(mesh.springs, sw, s, 8), offset = real(mesh.springs, sw, s, 11);
      const hxint print = word(mesh.springs, sw, s, 10);
      const hxint a = ends[0] != 0 ? ends[0] : ends[1], b = ends[0] != 0 ? ends[1] : 0;
      auto dofs = [&] {
        if (dir.freedom != 0) return;
        ++alongline;
        for (int q = 0; q < 2; ++q)
          if (ends[q] != 0) warn.dofs(e, word(mesh.springs, sw, s, 3 + 3 * q));
      };
      keyword();
      if (d >= 1 && d <= defs && defkind(mesh, d) == 7) {
        elementcard(++e, part + 1, a, b, vid, scale, print, offset);
        dofs();
      }
      elementcard(++e, part, a, b, vid, scale, print, offset);
      dofs();
      if (part == 0) warn.noproperties(e);
    }
    warn.summary("LS-DYNA keyword", alongline);
  }
  // Group 4: the point masses, a mass given moments of inertia an inertia
  // element of its mass and of them (about the global axes), numbered
  // after the masses given none.
  hxint m = 0;
  bool inertias = false;
  const hxint lost = sdpointinertias(mesh, [&](hxint node, double mass, const double* in) {
    if (in[0] != 0.0 || in[1] != 0.0 || in[2] != 0.0) {
      inertias = true;
      return;
    }
    if (m++ == 0) {
      kwheading("DISCRETE LUMPED MASSES");
      deckput("*ELEMENT_MASS");
    }
    Cardline().i(m).i(deckid(Idkind::node, node)).r(mass, 16).put();
  });
  if (inertias) {
    bool first = true;
    (void)sdpointinertias(mesh, [&](hxint node, double mass, const double* in) {
      if (in[0] == 0.0 && in[1] == 0.0 && in[2] == 0.0) return;
      if (first) {
        first = false;
        kwheading("DISCRETE LUMPED MASSES WITH INERTIAS");
        deckput("*ELEMENT_INERTIA");
      }
      Cardline().i(++m).i(deckid(Idkind::node, node)).i(0).put();
      Cardline().r(in[0]).r(0.0).r(0.0).r(in[1]).r(0.0).r(in[2]).r(mass).put();
    });
  }
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " point masses on nodes not in the deck are not written");
}

}  // namespace hx
