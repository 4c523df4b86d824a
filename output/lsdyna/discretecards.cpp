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

#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/loadcards.h"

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
bool haspart(hxint kind) { return (kind >= 1 && kind <= 9) || kind == 11; }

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
    case 11:
      deckput("*MAT_SPRING_MUSCLE");
      Cardline().i(id).r(r(2)).r(r(3)).r(r(4)).r(r(5)).r(r(6)).r(r(7)).r(r(26)).put();
      Cardline().r(r(27)).r(r(28)).r(r(29)).put();
      break;
    default: break;
  }
}

void sectionpart(const Mergedmesh& mesh, hxint d, hxint id, hxint title) {
  auto r = [&](hxint k) { return real(mesh.springdefs, dw, d, k); };
  deckput("*SECTION_DISCRETE");
  Cardline().i(id).i(word(mesh.springdefs, dw, d, Spdw::dro)).r(r(Spdw::dmf)).r(r(Spdw::tv)).r(r(Spdw::cl)).r(r(Spdw::fd)).put();
  Cardline().r(r(Spdw::dlc)).r(r(Spdw::dlt)).put();
  deckput("*PART");
  deckput("Material " + fmti(title, 6) + " Discrete Elements Part");
  Cardline().i(id).i(id).i(id).put();
}

}  // namespace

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
      const hxint o = word(mesh.springelems, ew, e, Spdelemw::orient);
      if (o < 1 || o > 3) continue;
      const double v[3] = {real(mesh.springelems, ew, e, Spdelemw::vector), real(mesh.springelems, ew, e, Spdelemw::vector + 1),
                           real(mesh.springelems, ew, e, Spdelemw::vector + 2)};
      add(o, v, o <= 2);
    }
  }
  for (hxint s = 1; s <= records(mesh.springs, sw); ++s) {
    const hxint o = word(mesh.springs, sw, s, 9);
    if (o < 1 || o > 3) continue;
    const double v[3] = {real(mesh.springs, sw, s, 12), real(mesh.springs, sw, s, 13),
                         o == 3 ? 0.0 : real(mesh.springs, sw, s, 14)};
    add(o, v, true);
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
  std::vector<hxint> partof(static_cast<std::size_t>(defs + 1), 0);
  if (counts.materials > 0) {
    kwheading("DISCRETE SPRINGS AND DAMPERS MATERIALS");
    Warnlimit lc;
    for (hxint d = 1; d <= defs; ++d) {
      const hxint kind = defkind(mesh, d);
      if (!haspart(kind)) continue;
      const hxint id = k.beampartid + 1;
      partof[static_cast<std::size_t>(d)] = id;
      k.beampartid = kind == 7 ? id + 1 : id;
      materialcards(mesh, d, kind, id, lc);
      sectionpart(mesh, d, id, id);
      if (kind == 7) sectionpart(mesh, d, id + 1, id);
    }
    lcdclose(lc);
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
    for (hxint d = 1; d <= defs; ++d) {
      const hxint count = word(mesh.springdefs, dw, d, Spdw::count), before = word(mesh.springdefs, dw, d, Spdw::before);
      const hxint part = partof[static_cast<std::size_t>(d)];
      for (hxint r = before + 1; r <= before + count; ++r) {
        auto iw = [&](hxint w) { return static_cast<hxint>(word(mesh.springelems, ew, r, w)); };
        auto rw = [&](hxint w) { return real(mesh.springelems, ew, r, w); };
        const hxint a = endnode(mesh, iw(Spdelemw::second));
        const hxint b = endnode(mesh, iw(Spdelemw::first));
        if (a == 0 || b == 0) continue;
        const double v[3] = {rw(Spdelemw::vector), rw(Spdelemw::vector + 1), rw(Spdelemw::vector + 2)};
        const hxint vid = orientid(orients, iw(Spdelemw::orient), v);
        const double scale = rw(Spdelemw::scale), offset = rw(Spdelemw::offset);
        const hxint print = iw(Spdelemw::print);
        const hxint dofa = iw(Spdelemw::dofs2), dofb = iw(Spdelemw::dofs1);
        keyword();
        elementcard(++e, part, a, b, vid, scale, print, offset);
        warn.dofs(e, dofa);
        warn.dofs(e, dofb);
        if (defkind(mesh, d) == 7) {
          elementcard(++e, part + 1, a, b, vid, scale, print, offset);
          warn.dofs(e, dofa);
          warn.dofs(e, dofb);
        } else if (part == 0) {
          warn.noproperties(e);
        }
      }
    }
    for (hxint s = 1; s <= records(mesh.springs, sw); ++s) {
      hxint ends[2];
      sdspringends(mesh, s, ends);
      if (ends[0] == 0 && ends[1] == 0) continue;
      const hxint d = word(mesh.springs, sw, s, 7);
      const hxint part = d >= 1 && d <= defs ? partof[static_cast<std::size_t>(d)] : 0;
      const hxint o = word(mesh.springs, sw, s, 9);
      const double v[3] = {real(mesh.springs, sw, s, 12), real(mesh.springs, sw, s, 13),
                           o == 3 ? 0.0 : real(mesh.springs, sw, s, 14)};
      const hxint vid = orientid(orients, o, v);
      const double scale = real(mesh.springs, sw, s, 8), offset = real(mesh.springs, sw, s, 11);
      const hxint print = word(mesh.springs, sw, s, 10);
      const hxint a = ends[0] != 0 ? ends[0] : ends[1], b = ends[0] != 0 ? ends[1] : 0;
      auto dofs = [&] {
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
    warn.summary("LS-DYNA keyword", e);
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
