// The contact cards of the keyword deck: see contactcards.h.
//
// An interface's definition is read through the view of the merged mesh
// (95 reals; word 1 the contact type). Its sides come from the segment
// records (4-node face records of kind -2: the interface in word 8, the side
// in word 9, 0 slave and 1 master, the failure values and the friction
// factors in words 10-13), from the slave-node records (nodal conditions of
// kind 43: the interface in field 2, four values in fields 3-6), or from a
// part list, which overrides the segments of its side. A side's count is
// counted from those records: the segments of the side, or the marked slave
// nodes (for the node-column types, the slave-node records).
#include "output/lsdyna/contactcards.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/wordops.h"
#include "output/deckints.h"
#include "output/lsdyna/kwcontrol.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/loadcards.h"
#include "output/lsdyna/setcards.h"
#include "output/writersvc.h"
#include "part/bitfield.h"

namespace hx {

namespace {

constexpr hxint slavenode = 43;   // nodal condition: a slave node of a sliding interface
constexpr hxint masternode = 44;  // and a master node (of a rebar contact)
// contacttype gives 0 for this type, so contactcards passes such an interface over and
// rebarcontact writes it.
constexpr hxint rebar = 15;       // the contact type of a one-dimensional (rebar) contact
// Words of a segment record (face record words from 0).
constexpr int segfailn = 9, segfails = 10, segcoul = 11, segvisc = 12;

// The slave and master kinds of a contact type.
enum class Side { segments, nodes, column, none, parts };

// The two kinds tell writeside where the members of a side come from. Side::parts does not occur
// in the table; contactcards puts it in place of the table's kind when the side has a part list.
struct Ctype {
  const char* keyword;
  Side slave, master;
};
// By type 1..47; types 11 to 15 belong to other codes (an empty keyword).
constexpr Side S = Side::segments, N = Side::nodes, C = Side::column, X = Side::none;
// The contact type is the index itself, so entry 0 is a filler and the order must not change: type
// 5 is CONTACT_NODES_TO_SURFACE, with slave nodes and master segments. contacttype keeps 0 and 11
// to 15 from reaching a keyword line.
constexpr Ctype ctypes[48] = {
    {"", S, S},
    {"CONTACT_SLIDING_ONLY", S, S},
    {"CONTACT_TIED_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_SINGLE_SURFACE", S, X},
    {"CONTACT_NODES_TO_SURFACE", N, S},
    {"CONTACT_TIED_NODES_TO_SURFACE", N, S},
    {"CONTACT_TIED_SHELL_EDGE_TO_SURFACE", N, S},
    {"CONTACT_TIEBREAK_NODES_TO_SURFACE", C, S},
    {"CONTACT_TIEBREAK_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_ONE_WAY_SURFACE_TO_SURFACE", S, S},
    {"", S, S},
    {"", S, S},
    {"", S, S},
    {"", S, S},
    {"", S, S},
    {"CONTACT_SLIDING_ONLY_PENALTY", S, S},
    {"CONTACT_AUTOMATIC_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_AUTOMATIC_NODES_TO_SURFACE", N, S},
    {"CONTACT_AUTOMATIC_ONE_WAY_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_AUTOMATIC_SINGLE_SURFACE", S, X},
    {"CONTACT_AIRBAG_SINGLE_SURFACE", S, X},
    {"CONTACT_ERODING_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_ERODING_SINGLE_SURFACE", S, X},
    {"CONTACT_ERODING_NODES_TO_SURFACE", N, S},
    {"CONTACT_CONSTRAINT_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_CONSTRAINT_NODES_TO_SURFACE", N, S},
    {"CONTACT_RIGID_BODY_TWO_WAY_TO_RIGID_BODY", S, S},
    {"CONTACT_RIGID_NODES_TO_RIGID_BODY", S, S},
    {"CONTACT_RIGID_BODY_ONE_WAY_TO_RIGID_BODY", S, S},
    {"CONTACT_SINGLE_EDGE", S, S},
    {"CONTACT_DRAWBEAD", S, S},
    {"CONTACT_AUTOMATIC_SURFACE_TO_SURFACE_TIEBREAK", S, S},
    {"CONTACT_AUTOMATIC_ONE_WAY_SURFACE_TO_SURFACE_TIEBREAK", S, S},
    {"CONTACT_AUTOMATIC_GENERAL", S, X},
    {"CONTACT_AUTOMATIC_GENERAL_INTERIOR", S, X},
    {"CONTACT_FORCE_TRANSDUCER_CONSTRAINT", S, X},
    {"CONTACT_FORCE_TRANSDUCER_PENALTY", S, X},
    {"CONTACT_FORMING_NODES_TO_SURFACE", N, S},
    {"CONTACT_FORMING_ONE_WAY_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_FORMING_SURFACE_TO_SURFACE", S, S},
    {"CONTACT_NODES_TO_SURFACE_INTERFERENCE", N, S},
    {"CONTACT_ONE_WAY_SURFACE_TO_SURFACE_INTERFERENCE", S, S},
    {"CONTACT_SPOTWELD", N, S},
    {"CONTACT_SPOTWELD_WITH_TORSION", N, S},
    {"CONTACT_SURFACE_TO_SURFACE_INTERFERENCE", S, S},
    {"CONTACT_TIEBREAK_NODES_ONLY", C, S},
    {"CONTACT_TIED_SURFACE_TO_SURFACE_FAILURE", S, S},
};

// The type is cut down and not rounded, so 3.9 counts as 3. The range is tested before the cast
// because casting a double that does not fit is undefined behaviour. A result of 0 means that no
// contact card of this table applies.
hxint contacttype(hxint n) {
  const double w = deckmesh().interfaceword(n, 1);
  const hxint t = std::isfinite(w) && std::fabs(w) < 1e9 ? static_cast<hxint>(w) : 0;
  return t >= 1 && t <= 47 && (t < 11 || t > 15) ? t : 0;
}
// Only these types take the _ID_OFFSET form of the keyword; for the others contactkeyword
// disregards word 81.
bool offsettype(hxint t) { return t == 2 || t == 6 || t == 7 || t == 32 || t == 33; }

// Rounding to the nearest integer, halves away from zero.
hxint nint(double v) { return std::isfinite(v) && std::fabs(v) < 9e18 ? static_cast<hxint>(std::llround(v)) : 0; }

// One object serves all interfaces of a deck. The name lists are fetched once, marks is a work
// area used again for each interface, and the two tallies grow until contactcards reports them at
// its end.
struct Contactdeck {
  std::vector<hxint> nnames, fnames;
  Warnlimit degenerate;  // degenerate segments of the deck
  hxint lost = 0;        // segments and slave nodes on nodes not in the deck
  std::vector<std::int64_t> marks;
};

std::vector<hxint> slavenodes(hxint n, Contactdeck& d) { return interfaceslaves(n, d.marks); }

// Writes one side; ssid and sstyp receive its set's identifier and type.
void writeside(hxint n, hxint t, Side kind, const std::vector<hxint>& parts, int pass, Contactdeck& d, hxint& id,
               hxint& type) {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  switch (kind) {
    case Side::parts:
      // A single part is named directly with type 3 and needs no set. Several parts go into a new
      // part set, type 2; node sets have type 4 and segment sets type 0.
      if (parts.size() == 1) {
        id = parts[0];
        type = 3;
        return;
      }
      ++k.partsets;
      id = idoffsets.parts + k.partsets;
      type = 2;
      setlistcard(0, id, "PART", parts.data(), 1);
      setlistcard(0, -1, "PART", parts.data() + 1, static_cast<hxint>(parts.size()) - 1);
      return;
    case Side::nodes: {
      const std::vector<hxint> nodes = slavenodes(n, d);
      ++k.nodesets;
      id = nsetid(0, d.nnames);
      type = 4;
      // The head of the set is written without members and the nodes follow in a second call, so
      // the set exists even when the list is empty.
      setlistcard(0, id, "NODE", nullptr, 0);
      setlistcard(0, -1, "NODE", nodes.data(), static_cast<hxint>(nodes.size()));
      return;
    }
    case Side::column: {
      ++k.nodesets;
      id = nsetid(0, d.nnames);
      type = 4;
      std::vector<hxint> members;
      // The vector opens with four zeros for the head of the set, and each member then adds four,
      // so the values of member i, counted from 0, start at 4 + 4 * i. Skipping a lost node before
      // both push_back calls keeps the two lists in step.
      std::vector<double> values(4, 0.0);
      hxint rec[10];
      for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
        mesh.nodecond(r, rec);
        if (rec[Ncw::kind] != slavenode || rec[1] != n) continue;
        const hxint m = mesh.nodes.merged(rec[Ncw::node]);
        if (m <= 0) {
          ++d.lost;
          continue;
        }
        // The members are turned into deck identifiers here, whereas the lists given to
        // setlistcard hold merged numbers.
        members.push_back(deckid(Idkind::node, m));
        // The last two fields change places: a record with a, b, c, d in fields 2 to 5 is written
        // as a, b, d, c.
        for (const int f : {2, 3, 5, 4}) values.push_back(std::bit_cast<double>(rec[f]));
      }
      setcolumncard(id, "NODE", members.data(), values.data(), static_cast<hxint>(members.size()));
      return;
    }
    case Side::segments: {
      ++k.segsets;
      id = fsetid(0, d.fnames);
      type = 0;
      // Pass 1 is the slave side with words 31 and 32, pass 2 the master side with words 41 and
      // 42. The slave pair goes into the last two places of the head and the master pair into the
      // first two, as in the segment lines below.
      const double coul = mesh.interfaceword(n, pass == 1 ? 31 : 41);
      const double visc = mesh.interfaceword(n, pass == 1 ? 32 : 42);
      const double head[4] = {pass == 1 ? 0.0 : coul, pass == 1 ? 0.0 : visc, pass == 1 ? coul : 0.0,
                              pass == 1 ? visc : 0.0};
      segsetcard(0, id, nullptr, head);
      // A segment of a quadratic face by its corners, as the card takes a
      // segment.
      forfaceconds(mesh, [&](const Facecond& fc) {
        const hxint* f = fc.w;
        // Sides are stored as 0 and 1 while pass counts from 1. The test on kwfaceleft also stands
        // in the count made by contactcards; if the two differed, a side could be counted and then
        // come out empty, or the reverse.
        if (f[Fc4w::mat] != fc4slideseg || f[Fc4w::siface] != n || f[Fc4w::siside] != pass - 1 || kwfaceleft(fc)) return;
        hxint c[4];
        if (!facecorners(mesh, f, c)) {
          ++d.lost;
          return;
        }
        // A corner counts when it does not occur among those before it. The corners 1, 2, 3, 3
        // give 3 and are kept as a triangle, while 1, 2, 2, 1 give 2 and the segment is refused.
        hxint distinct = 1;
        for (int q = 1; q < 4; ++q)
          if (std::find(c, c + q, c[q]) == c + q) ++distinct;
        if (distinct < 3) {
          if (d.degenerate.take(n, "slide surfaces")) {
            d.degenerate.say(" warning - degenerate slide surface " + msgi(n, 3) + " with nodes");
            d.degenerate.say("  " + msgi(c[0], 9) + msgi(c[1], 9) + msgi(c[2], 9) + msgi(c[3], 9));
          }
          return;
        }
        auto real = [&](int w) { return std::bit_cast<double>(f[w]); };
        double a[4];
        if (pass == 2) {
          // The master side carries its two friction factors in front. On the slave side they
          // stand last, and the first two places hold the failure values for type 9 and zeros for
          // the other types.
          a[0] = real(segcoul), a[1] = real(segvisc), a[2] = a[3] = 0.0;
        } else if (t == 9) {
          a[0] = real(segfailn), a[1] = real(segfails), a[2] = real(segcoul), a[3] = real(segvisc);
        } else {
          a[0] = a[1] = 0.0, a[2] = real(segcoul), a[3] = real(segvisc);
        }
        segsetcard(0, 0, c, a);
      });
      return;
    }
    case Side::none:
      return;
  }
}

// A load-curve field: warned of when curve c is out of range or not defined.
hxint curvefield(hxint n, double w) {
  // The warning does not change the field: the number is returned and written as given. Curve 0
  // means none and passes silently.
  const hxint c = nint(w);
  const Mergedcurves& lc = deckmesh().curves;
  if (c < 0 || c > lc.count || (c != 0 && !lc.defined(c)))
    putmsgtext(" warning - Sliding Interface " + msgi(n, 8) + " Load Curve " + msgi(c, 8) + " not defined");
  return c;
}

// The keyword line, the identifier card, cards 1 to 3 and the optional cards.
void contactkeyword(hxint n, hxint t, hxint ssid, hxint msid, hxint sstyp, hxint mstyp) {
  // The cards are recognised by their position after the keyword and not by a label, so the order
  // of the blocks below is part of the format and a card must not be moved or dropped on its own.
  const Mergedmesh& mesh = deckmesh();
  auto w = [&](hxint k) { return mesh.interfaceword(n, k); };
  const bool thermal = w(61) != 0.0 || w(62) != 0.0 || w(63) != 0.0;
  std::string key = std::string("*") + ctypes[t].keyword + (thermal ? "_THERMAL" : "");
  key += w(81) == 1.0 && offsettype(t) ? "_ID_OFFSET" : "_ID";
  deckput(key);
  std::string title = "Hexmaker Sliding Interface # " + fmti(n, 10);
  title.resize(70, ' ');
  // The identifier is followed by a comma and needs no fixed width, so a long number cannot run
  // into the title.
  deckput(std::to_string(n) + "," + title);
  const bool single = ctypes[t].master == Side::none;
  Cardline()
      .i(ssid)
      .i(msid)
      .i(single && ssid == 0 ? 0 : sstyp)
      .i(mstyp)
      .empty()
      .empty()
      .i(nint(w(7)))
      .i(nint(w(8)))
      .put();
  Cardline().r(w(2)).r(w(3)).r(w(4)).r(w(47)).r(w(14)).i(nint(w(6))).r(w(52)).r(w(53)).put();
  Cardline().r(w(9)).r(w(10)).r(w(48)).r(w(49)).r(w(50)).r(w(51)).r(w(31)).r(w(32)).put();
  // The conditions from here to the block of types 27 to 29 share no type, so an interface gets at
  // most one of these cards.
  if (t == 25 || t == 26) Cardline().r(w(15)).put();
  if (t == 31) {
    // The curves are checked before the card is built, so their warnings come out in the order of
    // the fields.
    const hxint a = curvefield(n, w(22)), b = curvefield(n, w(23));
    Cardline().i(a).i(b).r(w(24)).r(w(25)).i(nint(w(26))).put();
  }
  if (t == 22 || t == 23 || t == 24) Cardline().i(nint(w(28))).i(nint(w(29))).i(nint(w(30))).put();
  if ((t == 41 || t == 42 || t == 45) && !thermal) {
    const hxint a = curvefield(n, w(86)), b = curvefield(n, w(87));
    Cardline().i(a).i(b).put();
  }
  if (t == 8 || t == 46) Cardline().r(w(43)).r(w(44)).r(w(45)).r(w(46)).put();
  if (t == 9) {
    const hxint c = curvefield(n, w(13));
    Cardline().r(w(43)).r(w(44)).i(c).put();
  }
  if (t == 32 || t == 33) {
    Cardline card;
    card.i(nint(w(82))).r(w(83)).r(w(84));
    // The fourth field belongs to option 6 alone; with another option the card ends after three
    // values.
    if (nint(w(82)) == 6) card.r(w(85));
    card.put();
  }
  if (t == 27 || t == 28 || t == 29) {
    const hxint c = curvefield(n, w(19));
    Cardline().i(c).i(nint(w(20))).r(w(21)).put();
  }
  bool heat = false;
  for (hxint q = 61; q <= 66; ++q) heat = heat || w(q) != 0.0;
  if (heat) Cardline().r(w(61)).r(w(62)).r(w(64)).r(w(63)).r(w(65)).r(w(66)).put();
  // The word is the number of optional cards wanted. Each threshold includes the ones below it, so
  // 2 writes the first two cards, and a later card is never written without those before it.
  const hxint options = nint(w(94));
  if (options > 0) {
    const hxint c = curvefield(n, w(16));
    Cardline().i(nint(w(54))).r(w(55)).i(c).r(w(56)).r(w(95)).i(nint(w(57))).i(nint(w(58))).i(nint(w(59))).put();
  }
  if (options > 1) {
    // The thickness flag gives the two thickness options; another flag 0, 0.
    static constexpr hxint thkopt[5] = {0, 1, 1, 1, 2}, shlthk[5] = {0, 0, 1, 2, 0};
    // Flag 3 gives the pair 1, 2 and flag 4 the pair 2, 0. The range is tested before the tables
    // are indexed, so a flag of 7 gives 0, 0.
    const hxint f = nint(w(18));
    const hxint a = f >= 0 && f <= 4 ? thkopt[f] : 0, b = f >= 0 && f <= 4 ? shlthk[f] : 0;
    Cardline().r(w(17)).i(a).i(b).i(nint(w(60))).i(nint(w(88))).i(nint(w(89))).r(w(90)).r(w(91)).put();
  }
  if (options > 2) Cardline().i(nint(w(92))).i(nint(w(93))).put();
}

}  // namespace

// Merged number m is bit m - 1 of the marks that contactnodes sets. Reading the bits from the
// lowest up gives each node once and in ascending order, however often the records name it.
std::vector<hxint> interfaceslaves(hxint n, std::vector<std::int64_t>& marks) {
  contactnodes(n, marks);
  std::vector<hxint> nodes;
  const hxint count = deckmesh().nodes.nmerged;
  for (hxint m = 1; m <= count; ++m)
    if (bfget1(marks.data(), m - 1) != 0) nodes.push_back(m);
  return nodes;
}

// The lists form a chain in one table of reals: next position, interface, side (1 slave, 2
// master), count, then the parts. With 7, 3, 1, 2, 11, 12 at position 1, interface 3 has the slave
// parts 11 and 12 and the next record starts at word 7. The first matching record wins.
std::vector<hxint> sidepartlist(const Mergedmesh& mesh, hxint n, hxint side) {
  const std::span<const std::int64_t> w = mesh.interfaceparts;
  const auto size = static_cast<hxint>(w.size());
  auto word = [&](hxint c) { return c >= 1 && c <= size ? nint(std::bit_cast<double>(w[static_cast<std::size_t>(c - 1)])) : 0; };
  // Each step moves on to a record; more steps than words means a cycle.
  for (hxint c = 1, steps = 0; c >= 1 && c + 3 <= size && steps <= size; c = word(c), ++steps) {
    if (word(c + 1) != n || word(c + 2) != side) continue;
    // The count is held to the words left in the table, so a count that is too large shortens the
    // list and a negative one gives an empty list.
    const hxint count = std::clamp<hxint>(word(c + 3), 0, size - (c + 3));
    std::vector<hxint> parts;
    for (hxint q = 1; q <= count; ++q) parts.push_back(word(c + 3 + q));
    return parts;
  }
  return {};
}

// A rebar contact counts as written only when the caller does not ask about segments, since its
// two sides are node sets.
bool contactwritten(hxint n, bool segments) {
  return contacttype(n) != 0 || (!segments && nint(deckmesh().interfaceword(n, 1)) == rebar);
}

// Each rebar interface takes its own pass over the nodal conditions, and its sides become node
// sets ahead of the *CONTACT_1D card that names them.
void rebarcontact() {
  const Mergedmesh& mesh = deckmesh();
  const hxint count = mesh.interfaces;
  Kwdeck& k = output::kwstate;
  hxint errors = 0;
  std::vector<hxint> names;
  hxint rec[10];
  for (hxint n = 1; n <= count; ++n) {
    if (nint(mesh.interfaceword(n, 1)) != rebar) continue;
    // The slave (kind 43) and master (kind 44) nodes, as merged numbers in
    // ascending order, each once; a slave record naming no interface is an
    // error of each rebar interface.
    std::vector<hxint> sides[2];
    hxint lost = 0;
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      const hxint kind = rec[Ncw::kind];
      if (kind == slavenode && (rec[1] < 0 || rec[1] > count)) ++errors;
      if ((kind != slavenode && kind != masternode) || rec[1] != n) continue;
      const hxint m = mesh.nodes.merged(rec[Ncw::node]);
      if (m <= 0) ++lost;
      else sides[kind == slavenode ? 0 : 1].push_back(m);
    }
    // An interface with no node on either side is passed over here without a message. If just one
    // side is empty, it is warned of below and the card is still written, with 0 for that set.
    if (sides[0].empty() && sides[1].empty()) continue;
    if (lost > 0)
      putmsgtext(" warning - " + msgi(lost, 8) + " nodes of rebar contact" + msgi(n, 4) + " are not in the deck");
    hxint ids[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      std::vector<hxint>& nodes = sides[s];
      std::sort(nodes.begin(), nodes.end());
      // unique removes neighbouring repeats only, so the sort has to come first.
      nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
      if (nodes.empty()) {
        std::string msg = " warning - ";
        msg += s == 0 ? "slave " : "master";
        msg += " rebar contact" + fmti(n, 4) + " has no nodes";
        putmsgtext(msg);
        ++errors;
        continue;
      }
      if (names.empty()) names = nsetnumnames();
      ++k.nodesets;
      ids[s] = nsetid(0, names);
      setlistcard(0, ids[s], "NODE", nullptr, 0);
      setlistcard(0, -1, "NODE", nodes.data(), static_cast<hxint>(nodes.size()));
    }
    deckput("*CONTACT_1D");
    std::string line = fmti(ids[0], 10) + fmti(ids[1], 10);
    for (hxint w = 2; w <= 6; ++w) {
      char f[10];
      realfmt10(f, mesh.interfaceword(n, w));
      kwkeep(f, 10, mesh.interfaceword(n, w));
      // The buffer has room for the ten characters and no terminator, so the length is given
      // explicitly.
      line.append(f, 10);
    }
    deckput(line);
  }
  if (errors > 0) putmsgtext(" warning - " + msgi(errors, 6) + " 1D rebar slideline errors");
}

void contactcards() {
  const Mergedmesh& mesh = deckmesh();
  const hxint count = mesh.interfaces;
  if (count <= 0) return;
  // The segments of every side, counted in one pass.
  std::vector<hxint> segs(static_cast<std::size_t>(2 * count + 2), 0);
  std::vector<hxint> columns(static_cast<std::size_t>(count + 1), 0);
  // Side s of interface n is counted at 2 * n + s: the master side of interface 3 is entry 7. The
  // range tests on interface and side protect this index.
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    if (f[Fc4w::mat] == fc4slideseg && f[Fc4w::siface] >= 1 && f[Fc4w::siface] <= count &&
        (f[Fc4w::siside] == 0 || f[Fc4w::siside] == 1) && !kwfaceleft(fc))
      ++segs[static_cast<std::size_t>(2 * f[Fc4w::siface] + f[Fc4w::siside])];
  });
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == slavenode && rec[1] >= 1 && rec[1] <= count) ++columns[static_cast<std::size_t>(rec[1])];
  }
  deckput("$");
  deckput("$ SLIDING INTERFACE DEFINITIONS ");
  deckput("$");
  kwcomment(21, 0);
  Contactdeck d;
  // The names are fetched once, ahead of the loop, and serve every set that writeside numbers.
  d.nnames = nsetnumnames();
  d.fnames = fsetnumnames();
  for (hxint n = 1; n <= count; ++n) {
    const hxint t = contacttype(n);
    if (t == 0) continue;
    const Ctype& c = ctypes[t];
    const hxint slavesegs = segs[static_cast<std::size_t>(2 * n)], mastersegs = segs[static_cast<std::size_t>(2 * n + 1)];
    // A part list overrides the segments of its side; a list position with
    // no list record leaves the side as its type makes it.
    std::vector<hxint> slaveparts, masterparts;
    // A negative word 27 or 37 keeps the part list from being looked up, and the side stays as its
    // type makes it.
    if (mesh.interfaceword(n, 27) >= 0.0) slaveparts = sidepartlist(mesh, n, 1);
    if (mesh.interfaceword(n, 37) >= 0.0) masterparts = sidepartlist(mesh, n, 2);
    auto automatic = [&](const char* side) {
      putmsgtext(std::string(" warning - ") + side + " side of contact surface " + msgi(n, 6) + " is automatic");
      putmsgtext("           and also contains segments that are ignored");
    };
    // The counts serve only to find out whether there is anything to write. A side given by parts
    // keeps the count 0, which is why the test below looks at the part lists too.
    hxint slaves = 0, masters = 0;
    if (!slaveparts.empty()) {
      if (slavesegs > 0) automatic("slave ");
    } else if (c.slave == Side::nodes) {
      slaves = static_cast<hxint>(slavenodes(n, d).size());
    } else {
      slaves = c.slave == Side::column ? columns[static_cast<std::size_t>(n)] : slavesegs;
    }
    if (!masterparts.empty()) {
      if (mastersegs > 0) automatic("master");
    } else if (c.master != Side::none) {
      masters = mastersegs;
    }
    // The test comes before the comment lines and the sets, so an empty interface leaves no trace
    // in the deck and uses up no set number.
    if (slaves == 0 && masters == 0 && slaveparts.empty() && masterparts.empty()) continue;
    deckput("$");
    deckput("$ Hexmaker Sliding Interface #" + (n < 100000 ? fmti(n, 5) : std::to_string(n)));
    deckput("$");
    kwcomment(21, n);
    hxint ssid = 0, msid = 0, sstyp = 0, mstyp = 0;
    // Both sides are written before the keyword because its first card names their identifiers. A
    // side of kind none leaves the zeros set above.
    writeside(n, t, slaveparts.empty() ? c.slave : Side::parts, slaveparts, 1, d, ssid, sstyp);
    writeside(n, t, masterparts.empty() ? c.master : Side::parts, masterparts, 2, d, msid, mstyp);
    contactkeyword(n, t, ssid, msid, sstyp, mstyp);
  }
  // The summaries wait until all interfaces are done, since the tallies in d run over the whole
  // deck.
  if (d.degenerate.count() > 0)
    d.degenerate.closeline(" warning - " + msgi(d.degenerate.count(), 3) + " degenerate slide surfaces found");
  if (d.lost > 0)
    putmsgtext(" warning - " + msgi(d.lost, 8) + " sliding interface segments and nodes on nodes not in the deck are not written");
}

// Without springback parts nothing is written. Otherwise the part set goes out first, because the
// card that follows names it.
void springbackcard() {
  const Mergedmesh& mesh = deckmesh();
  const std::span<const hxint> parts = mesh.springbackparts;
  if (parts.empty()) return;
  Kwdeck& k = output::kwstate;
  const Dynactl& d = kwctl();
  const hxint id = idoffsets.parts + ++k.partsets;
  setlistcard(0, id, "PART", parts.data(), 1);
  setlistcard(0, -1, "PART", parts.data() + 1, static_cast<hxint>(parts.size()) - 1);
  std::string key = "*INTERFACE_SPRINGBACK";
  static constexpr const char* types[3] = {"_LSDYNA", "_NASTRAN", "_SEAMLESS"};
  // A type outside 1 to 3 leaves the keyword without that suffix, and a thickness option other
  // than 0 or 1 adds none either.
  if (d.spbktype >= 1 && d.spbktype <= 3) key += types[d.spbktype - 1];
  if (d.spbkthick == 1) key += "_THICKNESS";
  else if (d.spbkthick == 0) key += "_NOTHICKNESS";
  deckput(key);
  const std::string card = "the " + key + " card";
  // Unset options become ten blanks and not zeros, so the fields after them keep their columns and
  // the reader applies its own default.
  deckput(deckfmti(id, 10, "field 1", card) +
          (d.spbknshv > 0 ? deckfmti(d.spbknshv, 10, "field 2", card) : std::string(10, ' ')) +
          (d.spbkftype != -1 ? deckfmti(d.spbkftype, 10, "field 3", card) : std::string(10, ' ')));
  // Each node with its translation and rotation codes as reals.
  for (int q = 0; q < 4; ++q) {
    const hxint n = d.spbknode[q];
    // There are four places for nodes, and one that holds 0 or less is unused; the later ones are
    // still looked at.
    if (n <= 0) continue;
    hxint f[6];
    // The packed code is split into six parts, the first three for the translations and the last
    // three for the rotations, and each group is condensed into one number.
    octunpack6(f, d.spbkcode[q]);
    auto code = [&](const hxint* g) { return std::to_string(kwdof(g)) + ".0"; };
    std::string line = fmti(deckid(Idkind::node, n), 10);
    // Each code is set against the right edge of its ten columns: "7.0" gets seven blanks in
    // front.
    for (const std::string& c : {code(f), code(f + 3)}) line += std::string(10 - c.size(), ' ') + c;
    deckput(line);
  }
}

// The table stores positions in ids, counted from 1, and not deck identifiers. A position outside
// the list, or one whose identifier is 0, marks a set that was not written, and the tie-break is
// then counted as missing.
void tiebreakcards(const std::vector<hxint>& ids) {
  const Mergedmesh& mesh = deckmesh();
  const std::span<const std::int64_t> t = mesh.tiebreaks;
  auto setid = [&](std::int64_t table) {
    return table >= 1 && table <= static_cast<std::int64_t>(ids.size()) ? ids[static_cast<std::size_t>(table - 1)] : 0;
  };
  bool keyword = false;
  hxint missing = 0;
  for (std::size_t r = 0; r + Mergedmesh::tiebreakwords <= t.size(); r += Mergedmesh::tiebreakwords) {
    const hxint master = setid(t[r]), slave = setid(t[r + 1]);
    if (master <= 0 || slave <= 0) {
      ++missing;
      continue;
    }
    // The keyword is put out once, at the first pair that can be written, and the remaining pairs
    // follow under it as further cards.
    if (!keyword) deckput("*CONSTRAINED_TIE-BREAK");
    keyword = true;
    Cardline().i(master, 10).i(slave, 10).r(std::bit_cast<double>(t[r + 2])).put();
  }
  if (missing > 0)
    putmsgtext(" warning - " + msgi(missing, 8) + " tie-breaks name a node set that is not written: they are left out");
}

}  // namespace hx
