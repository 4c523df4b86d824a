// The MARC point masses and springs: see marcdiscrete.h.
#include "output/marc/marcdiscrete.h"

#include <cstring>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/marc/marcdeck.h"
#include "output/springends.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {


// The two value fields of a spring of definition kind kind: false for a
// kind without properties (both fields blank).
bool springfields(hxint kind, double scale, double first, double second, char f1[10], char f2[10]) {
  // Both fields start blank, so a kind with one value leaves the other field blank, and an unknown
  // kind keeps no text of the spring before it.
  std::memset(f1, ' ', 10);
  std::memset(f2, ' ', 10);
  // The copy takes at most ten characters and adds no terminator: the fields are fixed columns,
  // not C strings.
  auto put = [](char* f, double v) { marcreal(v, "SPRINGS").copy(f, 10); };
  switch (kind) {
    case 1:
    case 3: put(f1, scale * first); return true;
    // Kind 2 fills the second field instead of the first: scale 2 and first 50 give a blank f1 and
    // 100 in f2.
    case 2: put(f2, scale * first); return true;
    case 7:
      put(f1, scale * first);
      put(f2, scale * second);
      return true;
    default: return false;
  }
}

}  // namespace

void marcmasses(const Mergedmesh& mesh, const std::vector<char>& rotations) {
  hxint norotations = 0;
  // Both lists are read with one record layout: word 1 the node slot, word 2 the mass, words 3 to
  // 5 the inertias, word 8 the code of the excluded freedoms.
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints}) {
    const hxint n = listrecords(list, Mergedmesh::masswords);
    for (hxint q = 1; q <= n && deckstate.failed == 0; ++q) {
      const hxint slot = static_cast<hxint>(listword(list, Mergedmesh::masswords, q, 1));
      if (slot <= 0) continue;
      const hxint f = mesh.nodes.merged(slot);
      if (f <= 0) continue;
      const double w = listreal(list, Mergedmesh::masswords, q, 2);
      hxint excluded[6];
      octunpack6(excluded, static_cast<hxint>(listword(list, Mergedmesh::masswords, q, 8)));
      std::string node = fmti(f + idoffsets.nodes, 10);
      char packed[10];
      hxint len = 0;
      unscorename(node.data(), 10, packed, len);
      node.assign(packed, static_cast<std::size_t>(len));
      node += ",";
      node.resize(10, ' ');
      // Words 3 to 5 the inertias about x, y and z (0: none given).
      const bool turns = f < static_cast<hxint>(rotations.size()) && rotations[static_cast<std::size_t>(f)] != 0;
      for (hxint k = 1; k <= 6; ++k) {
        // Freedoms 4 to 6 read words 3 to 5, hence k - 1.
        const double v = k <= 3 ? w : listreal(list, Mergedmesh::masswords, q, k - 1);
        // A freedom the node holds takes the mass too: it is still the
        // model's mass (its weight, its total).
        if (excluded[k - 1] != 0 || !(v > 0.0)) continue;
        // Reached only with a positive inertia that is not excluded, so a mass without one is not
        // counted. The freedoms still to come are rotations too, so the break skips nothing that
        // could be written and counts the mass once.
        if (k > 3 && !turns) {
          ++norotations;
          break;
        }
        // Each freedom gets a complete block of its own, so a mass free in three translations
        // gives three MASSES blocks.
        deckput("MASSES");
        deckput(" ");
        deckput(fmti(k, 5) + marcreal(v, "MASSES"));
        deckput(node);
      }
    }
  }
  if (norotations > 0)
    putwarnlong(" warning - the rotary inertias of " + counted(norotations, "point mass", "point masses") +
                " on nodes of no beam or shell, which have no rotations, are left out of the MARC deck");
}

// Compares the freedoms coded at the two ends. One freedom at each end gives one card, the same
// several freedoms give a card for each, and no freedom at either end stands for all six.
bool marcspringcard(hxint& cards, hxint code1, hxint code2, hxint a, hxint b, const char* fields) {
  hxint d1[6], d2[6];
  octunpack6(d1, code1);
  octunpack6(d2, code2);
  hxint k1 = 0, k2 = 0, k12 = 0, p1 = 0, p2 = 0;
  for (hxint j = 1; j <= 6; ++j) {
    // The comma operator keeps both steps under the if. p1 and p2 end as the last freedom set, so
    // they identify the freedom only when the count is 1.
    if (d1[j - 1] != 0) ++k1, p1 = j;
    if (d2[j - 1] != 0) ++k2, p2 = j;
    if (d1[j - 1] != 0 && d2[j - 1] != 0) ++k12;
  }
  // Freedoms 1 and 2 at one end against 1 and 3 at the other give k1 = k2 = 2 but k12 = 1, which
  // is refused. Freedom 1 against freedom 3 has k12 = 0 and still passes, since a single pair may
  // differ.
  if (k1 != k2 || (k1 != k12 && k1 > 1)) return false;
  // The length is given because the 20 characters carry no terminator.
  const std::string values(fields, 20);
  auto card = [&](hxint f1, hxint f2) {
    // The heading waits for the first card actually written, so refused springs alone leave no
    // empty SPRINGS block.
    if (cards++ == 0) deckput("SPRINGS");
    deckput(fmti(a, 5) + fmti(f1, 5) + fmti(b, 5) + fmti(f2, 5) + values);
  };
  if (k1 == 1) {
    card(p1, p2);
  } else {
    for (hxint j = 1; j <= 6; ++j)
      if (k1 == 0 || d1[j - 1] != 0) card(j, j);
  }
  return true;
}

void marcsprings(const Mergedmesh& mesh) {
  const hxint ndefs = listrecords(mesh.springdefs, Mergedmesh::springdefwords);
  const hxint nelems = listrecords(mesh.springelems, Mergedmesh::springelemwords);
  auto defword = [&](hxint j, hxint k) { return listword(mesh.springdefs, Mergedmesh::springdefwords, j, k); };
  auto defreal = [&](hxint j, hxint k) { return listreal(mesh.springdefs, Mergedmesh::springdefwords, j, k); };
  Warnlimit w;
  // Shared by both passes below, so the numbered springs continue the block that the spring
  // elements opened instead of starting a second one.
  hxint cards = 0;
  char fields[20];
  // f1 and f2 are the two halves of fields: springfields fills them in place and marcspringcard
  // writes them as one text.
  char* const f1 = fields;
  char* const f2 = fields + 10;
  for (hxint j = 1; j <= ndefs && deckstate.failed == 0; ++j) {
    // The elements of a definition are consecutive: before = 4 and count = 3 select elements 5, 6
    // and 7. The loop also stops at the end of the element list.
    const hxint kind = defword(j, Spdw::kind), count = defword(j, Spdw::count), before = defword(j, Spdw::before);
    for (hxint e = before + 1; e <= before + count && e >= 1 && e <= nelems && deckstate.failed == 0; ++e) {
      auto ew = [&](hxint k) { return listword(mesh.springelems, Mergedmesh::springelemwords, e, k); };
      const hxint fa = ew(Spdelemw::first) > 0 ? mesh.nodes.merged(ew(Spdelemw::first)) : 0;
      const hxint fb = ew(Spdelemw::second) > 0 ? mesh.nodes.merged(ew(Spdelemw::second)) : 0;
      if (fa <= 0 || fb <= 0) continue;
      const hxint a = fa + idoffsets.nodes, b = fb + idoffsets.nodes;
      const double scale = listreal(mesh.springelems, Mergedmesh::springelemwords, e, Spdelemw::scale);
      // A spring without properties is only warned of; its cards still follow with blank value
      // fields.
      if (!springfields(kind, scale, defreal(j, Spdw::params), defreal(j, Spdw::params + 1), f1, f2))
        w.warn(" warning - spring between nodes " + msgi(a, 6) + " and " + msgi(b, 6) + " has no properties");
      if (!marcspringcard(cards, ew(Spdelemw::dofs1), ew(Spdelemw::dofs2), a, b, fields))
        w.warn(" warning - incompatible constraint in spring between nodes " + msgi(a, 6) + " and " + msgi(b, 6));
    }
  }
  // A spring given a single end (to ground) is named, one of an end not in
  // the deck passed over.
  (void)groundedleft(mesh, "MARC");
  const hxint nsprings = listrecords(mesh.springs, Mergedmesh::springwords);
  for (hxint s = 1; s <= nsprings && deckstate.failed == 0; ++s) {
    auto sw = [&](hxint k) { return listword(mesh.springs, Mergedmesh::springwords, s, k); };
    hxint ends[2] = {0, 0};
    bool skip = false;
    for (int e = 0; e < 2; ++e) {
      // Each end takes three words, its kind, reference and freedom code: words 1 to 3 for the
      // first end, 4 to 6 for the second.
      const hxint kind = sw(1 + 3 * e), ref = sw(2 + 3 * e);
      if (kind <= 0 || ref < 1) skip = true;
      // An end of kind 2 refers to a point mass record, whose word 1 holds the node slot; for
      // other kinds the reference is itself the slot.
      const hxint slot = kind == 2 ? listword(mesh.masspoints, Mergedmesh::masswords, ref, 1) : ref;
      ends[e] = slot >= 1 ? mesh.nodes.merged(slot) : 0;
      if (ends[e] <= 0) skip = true;
    }
    if (skip) continue;
    const hxint a = ends[0] + idoffsets.nodes, b = ends[1] + idoffsets.nodes, def = sw(7);
    const double scale = listreal(mesh.springs, Mergedmesh::springwords, s, 8);
    // A definition number out of range becomes kind 0, which springfields answers with blank
    // fields and false, so the spring is warned of and still written.
    const hxint kind = def >= 1 && def <= ndefs ? defword(def, Spdw::kind) : 0;
    if (!springfields(kind, scale, defreal(def, Spdw::params), defreal(def, Spdw::params + 1), f1, f2))
      w.warn(" warning - numbered spring " + msgi(s, 6) + " has no properties");
    if (!marcspringcard(cards, sw(3), sw(6), a, b, fields))
      w.warn(" warning - incompatible constraint in numbered spring " + msgi(s, 6));
  }
  w.close(" warning - there were " + msgi(w.count(), 6) + " warnings for springs");
}

}  // namespace hx
