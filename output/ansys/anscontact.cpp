// The ANSYS contact pairs: see anscontact.h.
#include "output/ansys/anscontact.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/ansys/ansoptcards.h"
#include "output/cardtext.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Only these two values of interface word 1 lead to a pair; an interface of another type gets
// neither element types nor surface elements.
constexpr hxint nodetosurface = 300, surfacetosurface = 301;
constexpr hxint segment = -2;  // face condition: a segment of a sliding interface

// The members of an interface: the slave and master 4-node and 8-node
// faces and the slave nodes.
struct Sides {
  hxint slave4 = 0, master4 = 0, slave8 = 0, master8 = 0, slavenodes = 0, masternodes = 0;
  bool both() const { return slave4 + slave8 + slavenodes > 0 && master4 + master8 + masternodes > 0; }
};

// The result is indexed by interface number, so slot 0 stays unused, and a record that names an
// interface outside 1 to mesh.interfaces is not counted. A face is slave when its side word is 0
// and master for any other value.
std::vector<Sides> sidecounts(const Mergedmesh& mesh) {
  std::vector<Sides> s(static_cast<std::size_t>(std::max<hxint>(mesh.interfaces, 0)) + 1);
  auto at = [&](hxint n) -> Sides* { return n >= 1 && n <= mesh.interfaces ? &s[static_cast<std::size_t>(n)] : nullptr; };
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] != segment) continue;
    if (Sides* p = at(rec[Fc4w::siface])) ++(rec[Fc4w::siside] == 0 ? p->slave4 : p->master4);
  }
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    if (rec[Fc8w::kind] != segment) continue;
    if (Sides* p = at(rec[Fc8w::siface])) ++(rec[Fc8w::siside] == 0 ? p->slave8 : p->master8);
  }
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    const hxint k = rec[Ncw::kind];
    if (k != nckind::sislave && k != nckind::simaster) continue;
    if (Sides* p = at(rec[Ncw::siface])) ++(k == nckind::sislave ? p->slavenodes : p->masternodes);
  }
  return s;
}

// A word equal to bigreal counts as not given: its KEYOPT is then not written, and its real
// constant leaves an empty field or ends the list.
bool given(double w) { return w != bigreal; }

// Options are held as reals; rounding to the nearest keeps a stored 2.9999999 at 3, where a plain
// cast would give 2.
hxint option(double w) { return static_cast<hxint>(std::lround(w)); }

void keyopt(hxint t, hxint k, double w) {
  deckput("    KEYOPT," + ansfield(t, 8, "the ITYPE field", "the KEYOPT commands") + "," + ansfield(k, 2, "the KNUM field", "the KEYOPT commands") + "," + ansfield(option(w), 4, "the VALUE field", "the KEYOPT commands"));
}

// The interfaces whose pairs the deck writes, with their member counts.
template <typename Fn>
void eachpair(const Mergedmesh& mesh, Fn fn) {
  // Both passes, anscontet for the types and anscontsurf for the surfaces, go through this one
  // filter, so they meet the same interfaces in the same order. The type numbers queued by the
  // first are handed out by position in the second, so a condition added to one pass alone would
  // shift every later pair.
  const std::vector<Sides> sides = sidecounts(mesh);
  for (hxint n = 1; n <= mesh.interfaces; ++n) {
    const hxint type = static_cast<hxint>(std::lround(mesh.interfaceword(n, 1)));
    if ((type == nodetosurface || type == surfacetosurface) && sides[static_cast<std::size_t>(n)].both())
      fn(n, type, sides[static_cast<std::size_t>(n)]);
  }
}

// The real constants of the target: up to the last one given, six to a
// line, one not given an empty field.
void realconstants(const Mergedmesh& mesh, hxint n, hxint t) {
  hxint last = 0;
  for (hxint w = 22; w <= 45; ++w)
    if (given(mesh.interfaceword(n, w))) last = w;
  if (last == 0) return;
  // Words 22 to 45 are constants 1 to 24. With word 30 the last one given, count is 9: the R line
  // takes words 22 to 27 and one RMORE line takes 28 to 30. Empty fields in between hold the later
  // constants in their places.
  const hxint count = last - 21;
  for (hxint line = 0; line * 6 < count; ++line) {
    std::string text = line == 0 ? "____R," + ansfield(t, 8, "the NSET field", "the R commands") : std::string("____RMORE");
    for (hxint k = line * 6; k < std::min<hxint>(count, line * 6 + 6); ++k) {
      const double v = mesh.interfaceword(n, 22 + k);
      char f[10];
      if (given(v)) realfmt10(f, v);
      text += "," + (given(v) ? ansfree(f, 10, v) : std::string());
    }
    deckput(ansblankless(text));
  }
}

// Marks are indexed by deck index, so the caller sizes them d.ndeck + 1. Zero node fields and
// nodes the deck does not hold (index below 1) are passed over.
void marknodes(const Ansdeck& d, const hxint* nodes, int count, std::vector<char>& marks) {
  for (int i = 0; i < count; ++i) {
    const hxint k = nodes[i] != 0 ? d.index(nodes[i]) : 0;
    if (k >= 1) marks[static_cast<std::size_t>(k)] = 1;
  }
}

// The nodes of an interface's segments of one side (0 slave, 1 master; -1
// either, the master's into b) of the 4-node or the 8-node faces.
void marksegments(const Ansdeck& d, hxint n, bool eightnode, int side, std::vector<char>& a, std::vector<char>& b) {
  const Mergedmesh& mesh = d.mesh;
  if (!eightnode) {
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      hxint rec[17] = {};
      mesh.face4(r, rec);
      if (rec[Fc4w::mat] != segment || rec[Fc4w::siface] != n) continue;
      const hxint s = rec[Fc4w::siside];
      if (side >= 0 && s != side) continue;
      // With side -1 the record's own side picks the array, slave into a and the rest into b; with
      // side 0 just a is filled, with side 1 just b. Marks are added to what the arrays already
      // hold, so a caller can gather several face kinds into one side.
      marknodes(d, rec, 4, s == 0 && side != 1 ? a : b);
    }
    return;
  }
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    if (rec[Fc8w::kind] != segment || rec[Fc8w::siface] != n) continue;
    const hxint s = rec[Fc8w::siside];
    if (side >= 0 && s != side) continue;
    marknodes(d, rec, 8, s == 0 && side != 1 ? a : b);
  }
}

// ESURF works with the current TYPE and REAL on the selected nodes, so the attributes and the
// selection have to come before it. ANSYS matches target and contact elements by a shared
// real-constant set: the target's call sets REAL, and the contact calls after it pass real as
// false and stay on that set.
void surface(hxint type, bool real, const std::vector<char>& marks) {
  deckput("   TYPE," + ansfield(type, 8, "the ITYPE field", "the TYPE commands"));
  if (real) deckput("   REAL," + ansfield(type, 8, "the NSET field", "the REAL commands"));
  ansselect("NSEL", "NODE", marks, idoffsets.nodes, true);
  deckput("   ESURF");
}

}  // namespace

void anscontet(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  eachpair(mesh, [&](hxint n, hxint type, const Sides& s) {
    const hxint target = d.nexttype();
    // The order of these pushes is a contract with anscontsurf: the target first, then the 4-node
    // contact type, then the 8-node one.
    d.contacttypes.push_back(target);
    deckput("   ET," + ansfield(target, 8, "the ITYPE field", "the ET commands") + ",170");
    if (given(mesh.interfaceword(n, 19))) keyopt(target, 3, mesh.interfaceword(n, 19));
    if (given(mesh.interfaceword(n, 21))) keyopt(target, 5, mesh.interfaceword(n, 21));
    // The set takes the target's own type number, which is also what surface writes on the REAL
    // card.
    realconstants(mesh, n, target);
    auto contact = [&](const char* element, bool third) {
      const hxint t = d.nexttype();
      d.contacttypes.push_back(t);
      deckput("   ET," + ansfield(t, 8, "the ITYPE field", "the ET commands") + "," + element);
      // KEYOPT k comes from interface word k + 1, so options 1 to 12 are words 2 to 13. For the
      // surface-to-surface elements KEYOPT 3 is skipped even when its word is given.
      for (hxint k = 1; k <= 12; ++k)
        if ((third || k != 3) && given(mesh.interfaceword(n, k + 1))) keyopt(t, k, mesh.interfaceword(n, k + 1));
    };
    if (type == nodetosurface) {
      contact("175", true);
      return;
    }
    // A master side of mixed faces gets both types; one of a single face kind gets just its own,
    // and anscontsurf tests the same two counts before it takes a number.
    if (s.master4 > 0) contact("173", false);
    if (s.master8 > 0) contact("174", false);
  });
}

// Needs anscontet to have run on the same deck, since it draws the type numbers from
// d.contacttypes.
void anscontsurf(const Ansdeck& d) {
  std::size_t next = 0;
  // Hands out the queued numbers one by one, and 0 once the queue is used up.
  auto take = [&]() { return next < d.contacttypes.size() ? d.contacttypes[next++] : 0; };
  const std::size_t size = static_cast<std::size_t>(d.ndeck) + 1;
  eachpair(d.mesh, [&](hxint n, hxint type, const Sides& s) {
    std::vector<char> a(size, 0), b(size, 0);
    if (type == nodetosurface) {
      const Mergedmesh& mesh = d.mesh;
      for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
        hxint rec[10] = {};
        mesh.nodecond(r, rec);
        if (rec[Ncw::kind] == nckind::sislave && rec[Ncw::siface] == n) marknodes(d, rec, 1, a);
      }
      if (s.slave4 + s.master4 > 0) marksegments(d, n, false, -1, a, b);
      if (s.slave8 + s.master8 > 0) marksegments(d, n, true, -1, a, b);
      // Taken in two separate declarators, which are evaluated left to right; as arguments of one
      // call their order would not be fixed.
      const hxint target = take(), contact = take();
      surface(target, true, a);
      surface(contact, false, b);
      return;
    }
    if (s.slave4 + s.master4 > 0) marksegments(d, n, false, -1, a, b);
    // Just the slave side of the 8-node faces is added here. Their master nodes must stay out of
    // b, which the 4-node contact type is about to use.
    if (s.slave8 > 0) marksegments(d, n, true, 0, a, b);
    surface(take(), true, a);
    if (s.master4 > 0) surface(take(), false, b);
    if (s.master8 > 0) {
      // Without clearing b, the 8-node contact type would also be laid over the 4-node master
      // faces.
      std::fill(b.begin(), b.end(), 0);
      marksegments(d, n, true, 1, a, b);
      surface(take(), false, b);
    }
  });
  // The interfaces of the other types have no card of the deck, and a pair
  // of one side has nothing to pair.
  uncarriedinterfaces("ANSYS", [](hxint t) { return t == nodetosurface || t == surfacetosurface; });
  const Mergedmesh& mesh = d.mesh;
  if (mesh.interfaces <= 0) return;
  const std::vector<Sides> sides = sidecounts(mesh);
  for (hxint n = 1; n <= mesh.interfaces; ++n) {
    const hxint type = static_cast<hxint>(std::lround(mesh.interfaceword(n, 1)));
    const Sides& s = sides[static_cast<std::size_t>(n)];
    const bool slave = s.slave4 + s.slave8 + s.slavenodes > 0, master = s.master4 + s.master8 + s.masternodes > 0;
    // Slave equal to master means either both sides, which eachpair has already written, or
    // neither, an interface with no members that passes without a warning.
    if ((type != nodetosurface && type != surfacetosurface) || slave == master) continue;
    putmsgtext(" warning - sliding interface " + msgi(n, 8) + " is not written: it has no " +
               (slave ? "master" : "slave") + " side, and the ANSYS deck has no card for a contact pair of one side");
  }
}

}  // namespace hx
