// The ABAQUS contact pairs: see abqcontact.h.
#include "output/abaqus/abqcontact.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "input/message.h"
#include "output/abaqus/abqnamed.h"
#include "output/cardtext.h"
#include "output/writersvc.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// The contact options' mark of an option not given; a stabilisation
// answered "none" holds the unset real, which counts as not given too.
constexpr double optunset = 3.16e18;

// One interface's contact definition: its written type and its option
// words. Types 3 and 5 carry no contact options (their option words were
// never marked as not given, so none of them counts as given).
struct Contactdef {
  const Mergedmesh& mesh;
  hxint n;
  hxint type;
  bool options;
  double word(hxint w) const { return mesh.interfaceword(n, w); }
  bool given(hxint w) const {
    const double v = word(w);
    return options && v != optunset && v != -optunset;
  }
  bool equals(hxint w, double v) const { return options && word(w) == v; }
  // The packed name of four words from w on: empty when all are 0.
  std::string name(hxint w) const {
    if (!options) return {};
    const std::size_t at = static_cast<std::size_t>(Mergedmesh::interfacewords * (n - 1) + w - 1);
    if (at + 4 > mesh.interfacedefs.size()) return {};
    const hxint words[4] = {mesh.interfacedefs[at], mesh.interfacedefs[at + 1], mesh.interfacedefs[at + 2],
                            mesh.interfacedefs[at + 3]};
    if (words[0] == 0 && words[1] == 0 && words[2] == 0 && words[3] == 0) return {};
    char text[33] = {};
    hxint len = 32;
    unpacktext(words, 4, text, len);
    return std::string(text, static_cast<std::size_t>(len));
  }
  std::string real(hxint w) const { return abqreal12(word(w)); }
};

// The written type of an interface type: 3 as 203, 5 as 202; 0 for a type
// that has no contact cards.
hxint contacttype(double w1) {
  const long t = std::lround(w1);
  if (t == 3) return 203;
  if (t == 5) return 202;
  return t >= 200 && t <= 203 ? t : 0;
}

bool nodetype(hxint t) { return t == 200 || t == 202; }
bool standard(hxint t) { return t == 200 || t == 201; }

// The slave nodes of interface n as deck numbers, in deck order.
std::vector<hxint> slavenodes(const Abqdeck& d, hxint n) {
  std::vector<std::int64_t> marks;
  contactnodes(n, marks);
  std::vector<hxint> nums;
  for (hxint k = 1; k <= d.ndeck; ++k) {
    const hxint m = d.mesh.nodes.merged(d.inverse[static_cast<std::size_t>(k - 1)]);
    if (m >= 1 && m - 1 < 64 * static_cast<hxint>(marks.size()) && bfget1(marks.data(), m - 1) != 0)
      nums.push_back(k + idoffsets.nodes);
  }
  return nums;
}

// The segment counts of interface n's side (0 slave, 1 master) on the
// 4-node and the 8-node face records.
hxint segments(const Mergedmesh& mesh, hxint n, hxint side) {
  hxint count = 0, f[26];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    count += f[Fc4w::mat] == fc4slideseg && f[Fc4w::siface] == n && f[Fc4w::siside] == side ? 1 : 0;
  }
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    mesh.face8(r, f);
    count += f[Fc8w::kind] == fc4slideseg && f[Fc8w::siface] == n && f[Fc8w::siside] == side ? 1 : 0;
  }
  return count;
}

// The element-based surface of interface n's side: a line per segment,
// the element number and its face label (S and the label, or the shell's
// side SPOS or SNEG). A solid face that its collapsed element has no place
// for is left out; one collapsed onto an edge is counted in edges.
void elementsurface(const Abqdeck& d, hxint n, hxint side, const std::string& name, hxint& edges) {
  const Mergedmesh& mesh = d.mesh;
  abqcard("*SURFACE,NAME=" + name + ",TYPE=ELEMENT");
  // The element reference and face number of each file's records.
  constexpr int ref4 = 15, face4no = 16, ref8 = 24, face8no = 25;
  hxint f[26];
  for (int file = 0; file < 2; ++file) {
    const bool eight = file == 1;
    const hxint records = eight ? mesh.counts.face8recs : mesh.counts.face4recs;
    for (hxint r = 1; r <= records; ++r) {
      if (eight) mesh.face8(r, f);
      else mesh.face4(r, f);
      const hxint kind = f[eight ? Fc8w::kind : Fc4w::mat], iface = f[eight ? Fc8w::siface : Fc4w::siface],
                  s = f[eight ? Fc8w::siside : Fc4w::siside];
      if (kind != fc4slideseg || iface != n || s != side) continue;
      const hxint e = f[eight ? ref8 : ref4], face = f[eight ? face8no : face4no];
      if (e <= 0) {
        if (face != 1 && face != 2) continue;
        abqcard(abqint(d.elemnum(eight ? Abqkind::shell8 : Abqkind::shell4, -e), 10) + (face == 1 ? ",SPOS" : ",SNEG"));
        continue;
      }
      hxint label = 0;
      bool edge = false;
      const hxint corners[4] = {f[0], f[1], f[2], f[3]};
      if (!abqsolidface(d, eight, e, face, corners, label, edge)) {
        edges += edge ? 1 : 0;
        continue;
      }
      abqcard(abqint(d.elemnum(eight ? Abqkind::brick20 : Abqkind::brick8, e), 10) + ",S" + std::to_string(label));
    }
  }
}

// The contact pair card and its data line.
void paircard(const Contactdef& c, const Abqcontactnames& nm, const std::string& slave, const std::string& master) {
  const hxint t = c.type;
  std::string card = "*CONTACT_PAIR,INTERACTION=" + nm.pair;
  const std::string adjust = c.name(45);
  card += ",ADJUST=" + (adjust.empty() ? abqreal12(0.0) : adjust);
  if (standard(t)) {
    if (c.given(49)) card += ",EXTENSION_ZONE=" + c.real(49);
    if (c.given(50)) card += ",HCRIT=" + c.real(50);
    if (c.given(51)) card += ",NO_THICKNESS";
    if (c.given(52)) card += ",SMALL_SLIDING";
    if (c.given(53)) card += ",SMOOTH=" + c.real(53);
    if (c.given(54)) card += ",TIED";
    card += t == 200 ? ",TYPE=NODE_TO_SURFACE" : ",TYPE=SURFACE_TO_SURFACE";
  } else {
    if (c.equals(20, 1.0)) card += ",CPSET=" + nm.set;
    if (c.given(63)) {
      const double v = c.word(63);
      card += std::string(",MECHANICAL_CONSTRAINT=") + (v == 1.0 ? "KINEMATIC" : v == 2.0 ? "PENALTY" : "");
    }
    if (c.given(64)) card += ",OP=DELETE";
    if (c.given(52)) card += ",SMALL_SLIDING";
    if (c.given(65)) card += ",WEIGHT=" + c.real(65);
  }
  abqcard(card);
  std::string line = slave + ',' + master + ',';
  const std::string so = c.name(55), mo = c.name(69);
  line += so;
  if (!mo.empty()) line += ',' + mo;
  for (int k = 0; k < 3 && !line.empty() && line.back() == ','; ++k) line.pop_back();
  abqcard(line);
}

// The contact controls, once a control option was given.
void controlcards(const Contactdef& c, const Abqcontactnames& nm, const std::string& slave,
                  const std::string& master) {
  if (!c.equals(20, 1.0)) return;
  if (!standard(c.type)) {
    std::string card = "*CONTACT_CONTROLS,CPSET=" + nm.set;
    if (c.given(73)) card += ",FASTLOCALTRK=NO";
    if (c.given(74)) card += ",GLOBTRKINC=" + c.real(74);
    if (c.given(33)) card += ",RESET";
    if (c.given(75)) card += ",SCALE_PENALTY=" + c.real(75);
    if (c.given(76)) card += ",WARP_CHECK_PERIOD=" + c.real(76);
    if (c.given(77)) card += ",WARP_CUT_OFF=" + c.real(77);
    abqcard(card);
    return;
  }
  std::string card = "*CONTACT_CONTROLS";
  if (c.given(21)) card += ",ABSOLUTE_PENETRATION_TOLERANCE=" + c.real(21);
  if (c.given(22)) card += ",RELATIVE_PENETRATION_TOLERANCE=" + c.real(22);
  if (c.given(23)) card += ",APPROACH";
  if (c.equals(24, 1.0)) card += ",AUTOMATIC_TOLERANCES";
  if (c.given(25)) card += std::string(",FRICTION_ONSET=") + (c.word(25) == 0.0 ? "IMMEDIATE" : "DELAYED");
  if (c.given(26)) card += std::string(",LAGRANGE_MULTIPLIER=") + (c.word(26) == 0.0 ? "NO" : "YES");
  if (!master.empty()) card += ",MASTER=" + master;
  if (c.given(31)) card += ",MAXCHP=" + c.real(31);
  if (c.given(32)) card += ",PERRMX=" + c.real(32);
  if (c.given(33)) card += ",RESET";
  if (!slave.empty()) card += ",SLAVE=" + slave;
  if (c.given(38)) card += ",SLIDE_DISTANCE=" + c.real(38);
  // Spelt as the deck format reads it; a damping coefficient answered
  // "none" asks for no stabilisation.
  const bool stabilise = c.given(39) || c.given(43) || c.given(44);
  if (stabilise) card += ",STABILIZE";
  if (c.given(40)) card += ",STIFFNESS_SCALE_FACTOR=" + c.real(40);
  if (c.given(41)) card += ",TANGENT_FRACTION=" + c.real(41);
  if (c.given(42)) card += ",UERRMX=" + c.real(42);
  abqcard(card);
  if (!stabilise) return;
  std::string line = (c.given(39) ? c.real(39) : "") + ',' + (c.given(43) ? c.real(43) : "") + ',' +
                     (c.given(44) ? c.real(44) : "");
  for (int k = 0; k < 2 && !line.empty() && line.back() == ','; ++k) line.pop_back();
  if (line.find_first_not_of(" ,") != std::string::npos) abqcard(line);
}

}  // namespace

Abqcontactnames abqcontactnames(hxint n) {
  Abqcontactnames nm{abqnumname("CPRN", n, 4), abqnumname("CPRS", n, 4), abqnumname("CPRM", n, 4),
                     abqnumname("CPR", n, 5), abqnumname("CPS", n, 5)};
  return nm;
}

void abqcontact(const Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  hxint edges = 0;
  for (hxint n = 1; n <= mesh.interfaces; ++n) {
    const long given = std::lround(mesh.interfaceword(n, 1));
    const Contactdef c{mesh, n, contacttype(mesh.interfaceword(n, 1)), given >= 200};
    if (c.type == 0) continue;
    const std::vector<hxint> nodes = nodetype(c.type) ? slavenodes(d, n) : std::vector<hxint>{};
    const hxint slaves = nodetype(c.type) ? static_cast<hxint>(nodes.size()) : segments(mesh, n, 0);
    const hxint masters = segments(mesh, n, 1);
    if (slaves <= 0 && masters <= 0) continue;
    Abqcontactnames nm = abqcontactnames(n);
    for (std::string* s : {&nm.slavenodes, &nm.slave, &nm.master}) *s = d.names.own(Abqspace::surfaces, *s);
    std::string slave, master;
    if (nodetype(c.type)) {
      abqcard("*SURFACE,NAME=" + nm.slavenodes + ",TYPE=NODE");
      abqnodelines(nodes);
      slave = nm.slavenodes;
    } else if (slaves > 0) {
      elementsurface(d, n, 0, nm.slave, edges);
      slave = nm.slave;
    }
    if (masters > 0) {
      elementsurface(d, n, 1, nm.master, edges);
      master = nm.master;
    }
    paircard(c, nm, slave, master);
    std::string interaction = "*SURFACE_INTERACTION,NAME=" + nm.pair;
    if (c.given(67)) interaction += ",PAD_THICKNESS=" + c.real(67);
    abqcard(interaction);
    if (c.given(66)) abqcard(c.real(66));
    // The pressure-overclosure relation the interaction needs: hard
    // contact, which ABAQUS takes by default and CalculiX asks to be given.
    abqcard("*SURFACE_BEHAVIOR,PRESSURE-OVERCLOSURE=HARD");
    controlcards(c, nm, slave, master);
  }
  // The interface elements (type 12) are written with the elements; the
  // other types have no card in the deck.
  uncarriedinterfaces("ABAQUS", [](hxint t) { return t == 12 || contacttype(static_cast<double>(t)) != 0; });
  if (edges > 0)
    putmsgtext(" warning - " + std::to_string(edges) +
               " contact surface faces of collapsed wedges have no area and are left out");
}

}  // namespace hx
