// The discrete groups of the fixed-format LS-DYNA deck: see lsfdiscrete.h.
#include "output/dyna/lsfdiscrete.h"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/lsfmats.h"
#include "output/lsdyna/discretecards.h"
#include "output/springends.h"

namespace hx {

namespace {

// Word k (from 1) of record r (from 1) of a list of records of n words, as
// an integer or a real; 0 out of range (a number as typed may lie past
// every record).
struct Records {
  std::span<const std::int64_t> list;
  hxint n;
  hxint count() const { return static_cast<hxint>(list.size()) / n; }
  std::int64_t w(hxint r, hxint k) const {
    if (r < 1 || r > count() || k < 1 || k > n) return 0;
    return list[static_cast<std::size_t>(n * (r - 1) + k - 1)];
  }
  double real(hxint r, hxint k) const { return std::bit_cast<double>(w(r, k)); }
};

// The deck kinds of the definition kinds (0: none), the material count
// of each.
hxint deckkind(hxint kind) {
  static constexpr hxint kinds[] = {0, 1, 2, 3, 4, 5, 6, 1, 7, 8};
  return kind >= 1 && kind <= 9 ? kinds[kind] : 0;
}

void heading(Cardgroup& g, const char* text) { g.add(std::string("('$',/,'") + text + "',/,'$')", {}); }

}  // namespace

Lsfdiscrete lsfdiscrete(const Mergedmesh& mesh) {
  Lsfdiscrete out;
  Cardgroup& g = out.cards;
  Lsfreals t;
  const Records defs{mesh.springdefs, Mergedmesh::springdefwords};
  const Records elems{mesh.springelems, Mergedmesh::springelemwords};
  const Records springs{mesh.springs, Mergedmesh::springwords};
  const Records points{mesh.masspoints, Mergedmesh::masswords};
  // The deck material number of each definition: the next one, a spring
  // and damper the next two.
  std::vector<hxint> matno(static_cast<std::size_t>(defs.count() + 1), 0);
  for (hxint d = 1; d <= defs.count(); ++d) {
    const hxint kind = defs.w(d, Spdw::kind);
    if (deckkind(kind) == 0) continue;
    matno[static_cast<std::size_t>(d)] = out.materials + 1;
    out.materials += kind == 7 ? 2 : 1;
  }
  const std::vector<Sdorient> vectors = sdorientbuild(mesh);
  const Discretecounts counts = discretecount(mesh);
  out.vectors = static_cast<hxint>(vectors.size());
  if (out.materials == 0 && out.vectors == 0 && counts.elements == 0 && counts.masses == 0) return out;
  commentlines(g, 32, -1, Deckkind::lsfixed);

  if (out.materials > 0) {
    heading(g, "$---------------- DISCRETE SPRINGS AND DAMPERS MATERIALS -----------------$");
    for (hxint d = 1; d <= defs.count(); ++d) {
      const hxint n = matno[static_cast<std::size_t>(d)];
      if (n == 0) continue;
      const hxint kind = defs.w(d, Spdw::kind);
      auto first = [&](hxint number, hxint dk) {
        g.add("(3i5,6a10)", {number, dk, static_cast<hxint>(defs.w(d, Spdw::dro)), t(defs.real(d, 19)), t(defs.real(d, 20)),
                             t(defs.real(d, 21)), t(defs.real(d, 22)), t(defs.real(d, 23)), t(defs.real(d, 24))});
      };
      auto p = [&](hxint k) { return t(defs.real(d, k)); };
      // The curves are integer words, written as reals.
      auto c = [&](hxint k) { return t(static_cast<double>(defs.w(d, k))); };
      first(n, deckkind(kind));
      switch (kind) {
        case 1:
        case 2: g.add("(6a10)", {p(2)}); break;
        case 3: g.add("(6a10)", {p(2), p(3), p(4)}); break;
        case 4: g.add("(6a10)", {c(2), c(3)}); break;
        case 5: g.add("(6a10)", {c(2)}); break;
        case 6: g.add("(6a10)", {c(2), c(3), p(4), p(5), p(6)}); break;
        case 7:
          g.add("(6a10)", {p(2)});
          first(n + 1, 2);
          g.add("(6a10)", {p(3)});
          break;
        case 8: g.add("(6a10)", {p(2), p(3), p(4), p(5), p(6), p(7)}); break;
        case 9: g.add("(6a10)", {c(2), p(3), c(4)}); break;
        default: break;
      }
    }
  }

  if (!vectors.empty()) {
    heading(g, "$-------------------------- ORIENTATION VECTORS --------------------------$");
    for (const Sdorient& v : vectors) {
      if (v.option == 2) {
        // Two nodes, by their deck numbers.
        auto node = [&](double w) { return t(static_cast<double>(mesh.nodes.merged(std::lround(w)))); };
        g.add("(i5,3a10)", {v.option, node(v.v[0]), node(v.v[1])});
      } else {
        g.add("(i5,3a10)", {v.option, t(v.v[0]), t(v.v[1]), t(v.v[2])});
      }
    }
  }

  // The vector of an element: the first of the table of its option and values.
  auto vectorof = [&](hxint option, const double v[3]) -> hxint {
    if (option < 1 || option > 3) return 0;
    for (std::size_t k = 0; k < vectors.size(); ++k) {
      const Sdorient& o = vectors[k];
      const bool same = option == 3 ? o.option == 2 && std::lround(o.v[0]) == std::lround(v[0]) &&
                                          std::lround(o.v[1]) == std::lround(v[1])
                                    : o.option < 2 && o.v[0] == v[0] && o.v[1] == v[1] && o.v[2] == v[2];
      if (same) return static_cast<hxint>(k + 1);
    }
    return 0;
  };
  Cardgroup elements;
  Springwarn warn;
  hxint alongline = 0;  // the elements along a line of nodes or an orientation, not a freedom of theirs
  auto card = [&](hxint a, hxint b, hxint mat, double scale, hxint vid, hxint print, double offset) {
    elements.add("(4i8,a10,2i5,10x,a10)", {++out.elements, a, b, mat, t(scale), vid, print, t(offset)});
    return out.elements;
  };
  for (hxint d = 1; d <= defs.count(); ++d) {
    const hxint kind = defs.w(d, Spdw::kind), mat = matno[static_cast<std::size_t>(d)];
    const hxint before = defs.w(d, Spdw::before);
    for (hxint r = before + 1; r <= before + defs.w(d, Spdw::count); ++r) {
      const hxint a = elems.w(r, Spdelemw::second) != 0 ? mesh.nodes.merged(elems.w(r, Spdelemw::second)) : 0;
      const hxint b = elems.w(r, Spdelemw::first) != 0 ? mesh.nodes.merged(elems.w(r, Spdelemw::first)) : 0;
      if (a <= 0 || b <= 0) continue;
      const Sddir dir = sdelemdir(mesh, r, d);
      const hxint vid = vectorof(dir.option, dir.v);
      for (int k = 0; k < (kind == 7 ? 2 : 1); ++k) {
        const hxint e = card(a, b, mat + k, elems.real(r, Spdelemw::scale), vid, elems.w(r, Spdelemw::print),
                             elems.real(r, Spdelemw::offset));
        // The freedoms of one along its one freedom are its own.
        if (dir.freedom == 0) {
          ++alongline;
          warn.dofs(e, elems.w(r, Spdelemw::dofs2));
          warn.dofs(e, elems.w(r, Spdelemw::dofs1));
        }
        if (mat == 0 && kind != 7) warn.noproperties(e);
      }
    }
  }
  for (hxint s = 1; s <= springs.count(); ++s) {
    hxint ends[2];
    for (int e = 0; e < 2; ++e) {
      const hxint kind = springs.w(s, 1 + 3 * e);
      hxint number = springs.w(s, 2 + 3 * e);
      if (kind == 2) number = points.w(number, 1);
      ends[e] = kind >= 1 && number >= 1 ? mesh.nodes.merged(number) : 0;
      if (ends[e] < 0) ends[e] = 0;
    }
    if (ends[0] == 0 && ends[1] == 0) continue;
    // A card of one node the deck does not take: a spring given a single
    // end (to ground) is named with the others, one of an end not in the
    // deck is incomplete.
    if (ends[0] == 0 || ends[1] == 0) {
      if (!springgrounded(mesh, s)) warn.say(" warning - numbered spring " + msgi(s, 6) + " incomplete");
      continue;
    }
    const hxint d = springs.w(s, 7);
    const bool valid = d >= 1 && d <= defs.count();
    const hxint mat = valid ? matno[static_cast<std::size_t>(d)] : 0;
    const Sddir dir = sdspringdir(mesh, s);
    const hxint vid = vectorof(dir.option, dir.v);
    // A spring and damper: the damper first, then the spring.
    const bool both = valid && defs.w(d, Spdw::kind) == 7;
    for (int k = both ? 1 : 0; k >= 0; --k) {
      const hxint e = card(ends[0], ends[1], mat == 0 ? 0 : mat + k, springs.real(s, 8), vid, springs.w(s, 10),
                           springs.real(s, 11));
      if (dir.freedom == 0) {
        ++alongline;
        for (int q = 0; q < 2; ++q) warn.dofs(e, springs.w(s, 3 + 3 * q));
      }
      if (mat == 0) warn.noproperties(e);
    }
  }
  (void)groundedleft(mesh, "LS-DYNA fixed format");
  if (out.elements > 0) {
    heading(g, "$--------------------- DISCRETE SPRINGS AND DAMPERS ----------------------$");
    g.add(std::move(elements));
    warn.summary("fixed-format LS-DYNA", alongline);
  }

  Cardgroup masses;
  const hxint lost = sdpointmasses(
      mesh, [&](hxint node, double mass) { masses.add("(i8,a10,i8)", {node, t(mass), ++out.masses}); });
  if (out.masses > 0) {
    heading(g, "$------------------------ DISCRETE LUMPED MASSES --------------------------$");
    g.add(std::move(masses));
  }
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " point masses on nodes not in the deck are not written");
  nocardfor(massinertias(mesh), massinertiawhat, Deckkind::lsfixed);
  return out;
}

}  // namespace hx
