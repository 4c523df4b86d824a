// The discrete springs, dampers and masses of the NIKE-family decks: see
// nksections.h.
#include <bit>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/lsdyna/discretecards.h"
#include "output/lsdyna/loadcards.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"
#include "output/springends.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The kinds of the spring and damper definitions that are materials of
// the deck (1 to 6), and the spring and dashpot (two materials).
inline constexpr hxint dashpotkind = 7;
// The words per record of the three lists. Each width belongs to its own list: listword finds a
// word from the width it is given, so a wrong pairing reads another record.
inline constexpr hxint dw = Mergedmesh::springdefwords, ew = Mergedmesh::springelemwords,
                       sw = Mergedmesh::springwords;

hxint defkind(const Mergedmesh& mesh, hxint d) { return listword(mesh.springdefs, dw, d, Spdw::kind); }
hxint definitions(const Mergedmesh& mesh) { return listrecords(mesh.springdefs, dw); }

// The deck material numbers of the definitions, in definition order (0:
// none; a spring and dashpot the first of two).
std::vector<hxint> matnumbers(const Mergedmesh& mesh) {
  // Entry 0 is unused. Definitions of kinds 1, 7, 0 and 3 get the numbers 1, 2, 0 and 4: the
  // spring and dashpot takes 2 and 3, and kind 0 takes none.
  std::vector<hxint> m(static_cast<std::size_t>(definitions(mesh)) + 1, 0);
  hxint next = 0;
  for (hxint d = 1; d < static_cast<hxint>(m.size()); ++d) {
    const hxint k = defkind(mesh, d);
    if (k >= 1 && k <= dashpotkind) {
      m[static_cast<std::size_t>(d)] = next + 1;
      next += k == dashpotkind ? 2 : 1;
    }
  }
  return m;
}

// A discrete element card: its two deck nodes, its material, its scale
// factor and the freedom codes of its ends.
struct Discrete {
  hxint n1, n2, mat;
  double scale;
  hxint dofs1, dofs2;
  // Set when the element has material 0; its card is still written and nkdiscrete warns of it.
  bool noproperties;
};

// The elements of the definitions, then the numbered springs, as the deck
// writes them (a spring and dashpot two, its spring first; a numbered
// spring naming one gives its dashpot first); incomplete numbered springs
// named in warn.
std::vector<Discrete> discretes(const Nkdeck& d, const std::vector<hxint>& mats,
                                const std::function<void(const std::string&)>& warn) {
  const Mergedmesh& mesh = d.m();
  std::vector<Discrete> out;
  for (hxint def = 1; def <= definitions(mesh); ++def) {
    // The elements of a definition are one run of the element list: before = 4 and count = 3 give
    // elements 5, 6 and 7.
    const hxint count = listword(mesh.springdefs, dw, def, Spdw::count),
                before = listword(mesh.springdefs, dw, def, Spdw::before);
    const hxint m = mats[static_cast<std::size_t>(def)];
    const bool dashpot = defkind(mesh, def) == dashpotkind;
    for (hxint e = before + 1; e <= before + count; ++e) {
      const hxint a = listword(mesh.springelems, ew, e, Spdelemw::first),
                  b = listword(mesh.springelems, ew, e, Spdelemw::second);
      // An element with an end that is missing or has no deck node is dropped without a word, and
      // takes no element number.
      if (a == 0 || b == 0 || d.deck(a) == 0 || d.deck(b) == 0) continue;
      const Discrete x{d.deck(a), d.deck(b), m, listreal(mesh.springelems, ew, e, Spdelemw::scale),
                       listword(mesh.springelems, ew, e, Spdelemw::dofs1),
                       listword(mesh.springelems, ew, e, Spdelemw::dofs2), m == 0};
      out.push_back(x);
      if (dashpot) {
        out.push_back(x);
        // The copy differs only in its material: the dashpot has the number after its spring's, as
        // matnumbers reserved it.
        out.back().mat = m + 1;
      }
    }
  }
  const hxint points = listrecords(mesh.masspoints, Mergedmesh::masswords);
  for (hxint s = 1; s <= listrecords(mesh.springs, sw); ++s) {
    // node receives the deck node of each end. held keeps what the end names, so that a spring
    // with one end filled can be told from one with none.
    hxint node[2] = {0, 0}, held[2] = {0, 0};
    bool kinds = true;
    for (int e = 0; e < 2; ++e) {
      // A spring record holds three words for each end (kind, number, freedom code), then the
      // definition in word 7 and the scale in word 8. The second end (e = 1) so has its kind in
      // word 4 and its number in word 5.
      const hxint kind = listword(mesh.springs, sw, s, 1 + 3 * e);
      hxint v = listword(mesh.springs, sw, s, 2 + 3 * e);
      kinds = kinds && kind > 0;
      held[e] = v;
      if (kind <= 0 || v <= 0) continue;
      // A mass point's end stands on its node; one past the list is missing.
      if (kind == 2) v = v <= points ? listword(mesh.masspoints, Mergedmesh::masswords, v, 1) : 0;
      held[e] = v;
      if (v <= 0) continue;
      held[e] = node[e] = d.deck(v);
    }
    // The spring is left out in any case, but named only when both kinds are given and just one
    // end holds something. A spring with both ends empty is passed over in silence.
    if (!kinds || node[0] == 0 || node[1] == 0) {
      if (kinds && (held[0] != 0) != (held[1] != 0)) warn(" warning - numbered spring " + msgi(s, 6) + " incomplete");
      continue;
    }
    const hxint def = listword(mesh.springs, sw, s, 7);
    // A definition number outside the list gives material 0, like a definition of no known kind.
    const hxint m = def >= 1 && def <= definitions(mesh) ? mats[static_cast<std::size_t>(def)] : 0;
    const Discrete x{node[0], node[1], m, listreal(mesh.springs, sw, s, 8), listword(mesh.springs, sw, s, 3),
                     listword(mesh.springs, sw, s, 6), m == 0};
    if (def >= 1 && def <= definitions(mesh) && defkind(mesh, def) == dashpotkind) {
      out.push_back(x);
      out.back().mat = m + 1;
      out.back().noproperties = false;
    }
    out.push_back(x);
  }
  return out;
}

// Applies the same test, a node above 0, as the loop that writes the mass cards. The two must
// change together, or the section's first card announces a wrong number of masses.
hxint masscount(const Mergedmesh& mesh) {
  hxint n = 0;
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints})
    for (hxint r = 1; r <= listrecords(list, Mergedmesh::masswords); ++r)
      n += listword(list, Mergedmesh::masswords, r, 1) > 0 ? 1 : 0;
  return n;
}

}  // namespace

// Takes the sizes without writing a card. The elements are counted by building the same list that
// nkdiscrete writes, so the two agree by construction.
Nkdiscrete nkdiscount(const Nkdeck& d) {
  Nkdiscrete c;
  const Mergedmesh& mesh = d.m();
  for (hxint def = 1; def <= definitions(mesh); ++def) {
    const hxint k = defkind(mesh, def);
    c.materials += k == dashpotkind ? 2 : k >= 1 && k < dashpotkind ? 1 : 0;
  }
  // The warnings are swallowed here, since nkdiscrete builds the list again and says them;
  // otherwise each would appear twice.
  c.elements = static_cast<hxint>(discretes(d, matnumbers(mesh), [](const std::string&) {}).size());
  c.masses = masscount(mesh);
  return c;
}

Cardgroup nkdiscrete(const Nkdeck& d, const Nkdiscrete& c) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  // An element card holds two nodes.
  const Codedesc* deck = codedesc(parmget(parm::outcode));
  (void)groundedleft(mesh, deck != nullptr ? deck->title : "NIKE3D");
  // Materials alone make no section: without an element or a mass their cards are not written.
  if (c.elements + c.masses <= 0) return g;
  // The value is 1 however many cards follow, so it tells that the section is there and not how
  // long it is.
  g.cards = 1;
  if (d.comment) {
    nkbanner(g, "*----------------- DISCRETE SPRINGS, DAMPERS, AND MASSES -----------------*");
    nkcomment(g, 32, -1);
  }
  const bool nike = d.nike();
  // The LS-NIKE3D deck has material cards for the kinds 1 to 5 only; the
  // others keep their numbers.
  hxint written = 0;
  const std::vector<hxint> mats = matnumbers(mesh);
  // Kept apart because the card with the number of materials goes before them, and that number is
  // known only after the loop.
  Cardgroup matcards;
  Warnlimit curvewarned;
  for (hxint def = 1; def <= definitions(mesh); ++def) {
    const hxint k = defkind(mesh, def), m = mats[static_cast<std::size_t>(def)];
    if (m <= 0 || (d.ls() && k > 5)) continue;
    auto r = [&](hxint w) { return listreal(mesh.springdefs, dw, def, w); };
    // An integer word written as a real: load curve 4 goes out as 4.0. Read through r its bits
    // would be taken for a real.
    auto i = [&](hxint w) { return static_cast<double>(listword(mesh.springdefs, dw, def, w)); };
    auto card = [&](hxint number, hxint code, std::vector<double> v) {
      nkadd(matcards, "(2i5)", {number, code});
      std::vector<std::string> t;
      std::vector<Fmtval> items;
      if (nike) {
        for (const double x : v) t.push_back(r10(x));
        for (const std::string& s : t) items.emplace_back(s);
        nkadd(matcards, "(5a10)", items);
      } else {
        items.assign(v.begin(), v.end());
        nkadd(matcards, "(1p,5e10.3)", items);
      }
      ++written;
    };
    switch (k) {
      case 1: case 2: card(m, k, {r(2)}); break;
      case 3: card(m, k, {r(2), r(3), r(4)}); break;
      case 4: case 5: card(m, k, {i(2)}); break;
      case 6: card(m, k, {i(2), i(3), r(4), r(5), r(6)}); break;
      // Only the spring and dashpot comes here, as kinds without a number were skipped above. With
      // m = 2 it becomes material 2 of code 1 and material 3 of code 2, the pair its two elements
      // name.
      default:
        card(m, 1, {r(2)});
        card(m + 1, 2, {r(3)});
        break;
    }
    if (!nike) continue;
    auto check = [&](hxint w) {
      lcdcheck(" Discrete ", listword(mesh.springdefs, dw, def, w), curvewarned);
    };
    if (k == 4 || k == 5) check(2);
    if (k == 6) {
      check(2);
      check(3);
    }
  }
  lcdclose(curvewarned);
  // Shared by the incomplete springs that discretes reports and the warnings of the element loop,
  // so the closing count covers both.
  Warnlimit warned;
  auto warn = [&warned](const std::string& text) { warned.warn(text); };
  const std::vector<Discrete> elements = discretes(d, mats, warn);
  nkadd(g, "(3i5)", {written, static_cast<hxint>(elements.size()), c.masses});
  g.add(std::move(matcards));
  const char* dofword = d.ls() ? ", ignored incorrect degrees of freedom for LS-NIKE3D"
                               : ", ignored incorrect degrees of freedom for NIKE3D";
  // Numbers the element cards as written. The warnings below use it, while the one for an
  // incomplete spring gives its place in the list of numbered springs.
  hxint number = 0;
  for (const Discrete& x : elements) {
    ++number;
    if (nike)
      nkadd(g, "(i5,2i8,i5,a10)", {number, x.n1, x.n2, x.mat, r10(x.scale)});
    else if (d.ls() && d.wide) {
      nkadd(g, "(1p,4i8,e10.3)", {number, x.n1, x.n2, x.mat, x.scale});
      // In the long format a blank line follows each element card.
      nkline(g, "");
    } else
      nkadd(g, "(1p,4i5,e10.3)", {number, x.n1, x.n2, x.mat, x.scale});
    if (sdpartialdofs(x.dofs1) || sdpartialdofs(x.dofs2)) warn(" warning - spring " + msgi(number, 6) + dofword);
    if (x.noproperties) warn(" warning - spring " + msgi(number, 6) + " has no properties");
  }
  warned.close(" warning - there were " + msgi(warned.count(), 6) + " warnings for springs");
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints})
    for (hxint r = 1; r <= listrecords(list, Mergedmesh::masswords); ++r) {
      const hxint node = listword(list, Mergedmesh::masswords, r, 1);
      // Must match the test in masscount, whose result is already on the card above.
      if (node <= 0) continue;
      const double mass = listreal(list, Mergedmesh::masswords, r, 2);
      if (nike)
        nkadd(g, "(i8,a10)", {d.deck(node), r10(mass)});
      else
        nkadd(g, d.ls() && d.wide ? "(1p,i8,e10.3)" : "(1p,i5,e10.3)", {d.deck(node), mass});
    }
  // The mass card holds the mass alone.
  if (const hxint n = massinertias(mesh); n > 0) {
    const Codedesc* code = codedesc(parmget(parm::outcode));
    putmsgtext(" warning - the " + std::string(code != nullptr ? code->title : "NIKE3D") +
               " deck has no card for the inertias of " + std::to_string(n) + (n == 1 ? " point mass" : " point masses") +
               " (pm ixx, iyy, izz): left out");
  }
  return g;
}

}  // namespace hx
