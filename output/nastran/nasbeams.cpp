// The NASTRAN 1D element cards: see nasbeams.h.
#include "output/nastran/nasbeams.h"

#include <algorithm>
#include <string>

#include "analysis/features/beamsects.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/beamrecs.h"
#include "output/cardtext.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Fields go by their card numbers from 1, so field k is entry k - 1, and k must lie in 1 to 9.
std::array<char, 8>& at(Nasfields& f, int k) { return f[static_cast<std::size_t>(k - 1)]; }

// A usable record has its end nodes, the middle one too for a 3-node beam, and a positive i(4),
// which pidof needs for the property. A record that fails takes no element number, here and in
// nasbeamuses alike.
bool given(const Beamrec& b, int nodes) {
  return nodes == 2 ? b.i(1) != 0 && b.i(2) != 0 && b.i(4) > 0 : b.i(1) != 0 && b.middle != 0 && b.i(2) != 0 && b.i(4) > 0;
}

// The two nodes of a beam by their merged numbers (none for one that went
// with the beams the deck leaves out).
std::string nodes8(hxint a, hxint b) {
  return warnnode(a, a + idoffsets.nodes, 8) + " & " + warnnode(b, b + idoffsets.nodes, 8);
}

// Holds what one pass over the beams shares. The single field array f is refilled line after line,
// so each line must overwrite or blank whatever the line before left in it; c gathers the lines
// and puts the card out when the last one arrives. Warnings and over-wide numbers are counted here
// until nastelem1d reports them.
struct Writer {
  Writer(Nasdeck& deck, const Nas1dlists& lists) : d(deck), l(lists) {}
  Nasdeck& d;
  const Nas1dlists& l;
  const Mergedmesh& mesh = deckmesh();
  Slotxyz xyz{d};
  Nascard c;
  Nasfields f{};
  Warnlimit warn;
  Badvalues bad;
  hxint split = 0;  // the 3-node beams written as two 2-node elements

  // The orientation from field k on (a node, the vector from end GA's
  // coordinates to the point, or a vector normal to the card's axis from ga
  // to gb); the first line's count: k, or k + 2 for a vector. CBEND blanks
  // the two fields after a node.
  int orient(const Beamrec& b, hxint from, hxint ga, hxint gb, int k, const char* name, hxint eid, bool bend) {
    const hxint g0 = b.i(3) != 0 ? mesh.nodes.merged(b.i(3)) : 0;
    // The point is used only when there is no orientation node and all three of its coordinates
    // are set.
    const double p[3] = {b.r(18), b.r(19), b.r(20)};
    if (g0 > 0) {
      (void)nasintfield(at(f, k), g0 + idoffsets.nodes);
    } else if (p[0] != unsetreal && p[1] != unsetreal && p[2] != unsetreal) {
      double a[3];
      // The vector starts at node from, not at ga: both halves of a split beam pass the whole
      // beam's first end and so get the same vector. A point (0, 0, 5) with from at (0, 0, 2)
      // gives 0, 0, 3.
      xyz.at(from, a);
      for (int q = 0; q < 3; ++q) nasrealfield(at(f, k + q), p[q] - a[q], name);
      return k + 2;
    } else {
      double a[3], e[3], v[3];
      xyz.at(ga, a);
      xyz.at(gb, e);
      // With neither node nor point the card is still written, with a normal worked out from its
      // own two ends, and the warning names the element.
      beamnormal(a, e, v);
      for (int q = 0; q < 3; ++q) nasrealfield(at(f, k + q), v[q], name);
      std::string n8(name);
      n8.resize(8, ' ');
      warn.warn(" warning - " + n8 + msgi(eid, 8) + " has no orientation");
      return k + 2;
    }
    if (bend) {
      nasfield(at(f, k + 1), "");
      nasfield(at(f, k + 2), "");
    }
    return k;
  }

  // The offsets W1A..W3B in fields 4 to 9; a CBEAM's zero offsets blank.
  void offsets(const Beamrec& b, bool zeroblank, const char* name) {
    // A blank line at the end of a card is dropped by Nascard, so a CBEAM without pins, offsets
    // and end numbers stays one line. A CBAR writes its zeros and so keeps its second line.
    for (int q = 0; q < 6; ++q) {
      const double v = b.r(11 + q);
      if (zeroblank && v == 0.0) nasfield(at(f, 4 + q), "");
      else nasrealfield(at(f, 4 + q), v, name);
    }
  }

  // Reuses fields 2 and 3, which hold the element and property numbers on the first line, so that
  // line must have been put before this runs.
  void pins(const Beamrec& b) {
    nastpinflags(at(f, 2), b.i(9));
    nastpinflags(at(f, 3), b.i(10));
  }

  // A number wider than the field leaves it blank and is counted, to be reported once after the
  // last card.
  void wholefield(int k, hxint v) {
    if (!nasintfield(at(f, k), v)) ++bad.count;
  }

  // One card of the 2-node rules between output nodes ga and gb.
  void card(const Beamrec& b, hxint t, hxint sect, hxint eid, hxint pid, hxint ga, hxint gb, hxint from) {
    // Clears what the previous card left, since put blanks only the fields beyond the count it is
    // given.
    for (auto& field : f) field.fill(' ');
    (void)nasintfield(at(f, 2), eid);
    (void)nasintfield(at(f, 3), pid);
    (void)nasintfield(at(f, 4), ga + idoffsets.nodes);
    (void)nasintfield(at(f, 5), gb + idoffsets.nodes);
    // The callers let through only types from nastype::beam to nastype::tube; one without a case
    // of its own becomes a CBEAM.
    switch (t) {
      case nastype::rod:
      case nastype::tube:
        nasfield(at(f, 1), t == nastype::rod ? "CROD" : "CTUBE");
        c.put(f, 5, nasmode::one);
        return;
      case nastype::bar: {
        nasfield(at(f, 1), "CBAR");
        // The count is the last field orient filled, 6 after a node and 8 after a vector, and put
        // blanks the fields beyond it. The line must be put before pins and offsets write over it.
        c.put(f, orient(b, from, ga, gb, 6, "CBAR", eid, false), nasmode::start);
        pins(b);
        offsets(b, false, "CBAR");
        c.put(f, 9, nasmode::last);
        // Word 104 of the section is the offset of its points in the section data, the first point
        // one past it, and word 105 is their count. An unset or negative offset means no CBARAO.
        const double aoat = mesh.beamsection(sect, 104);
        if (aoat != unsetreal && aoat >= 0.0) {
          const hxint o = realtointmarc(aoat).value_or(0);
          const double cw = mesh.beamsection(sect, 105);
          // The clamp keeps an oversized count from running the loop for more points than the
          // section data has words.
          const hxint count = cw == unsetreal ? 0 : std::clamp<hxint>(realtointmarc(cw).value_or(0), 0, static_cast<hxint>(mesh.beamsectiondata.size()));
          std::vector<double> points;
          for (hxint i = 1; i <= count; ++i) points.push_back(mesh.beamsectiondatum(o + i));
          nascbarao(eid, mesh.beamsection(sect, 106), points);
        }
        return;
      }
      case nastype::curved:
      case nastype::pipe:
        nasfield(at(f, 1), "CBEND");
        (void)orient(b, from, ga, gb, 6, "CBEND", eid, true);
        // Field 9 lies beyond the orientation, so the line is put with all 9 fields whatever
        // orient returns.
        if (b.i(25) > 0) wholefield(9, b.i(25));
        c.put(f, 9, nasmode::one);
        return;
      default: {
        nasfield(at(f, 1), "CBEAM");
        c.put(f, orient(b, from, ga, gb, 6, "CBEAM", eid, false), nasmode::start);
        pins(b);
        offsets(b, true, "CBEAM");
        // Both numbers must be positive for a third line. They keep their place on it even when
        // the offset line before is blank, because Nascard drops blank lines only from the end of
        // a card. The count of 3 then clears the offsets left in fields 4 to 9.
        const bool ends = b.i(23) > 0 && b.i(24) > 0;
        c.put(f, 9, ends ? nasmode::more : nasmode::last);
        if (ends) {
          wholefield(2, b.i(23));
          wholefield(3, b.i(24));
          c.put(f, 3, nasmode::last);
        }
        return;
      }
    }
  }

  // Writes the whole beam as one card. The middle node follows both ends, which moves the
  // orientation to field 7 on. The end offsets take fields 2 to 7 of the second line; the middle's
  // run over fields 8 and 9 into field 2 of the third.
  void cbeam3(const Beamrec& b, hxint eid, hxint pid, hxint ga, hxint gc, hxint gb) {
    for (auto& field : f) field.fill(' ');
    nasfield(at(f, 1), "CBEAM3");
    (void)nasintfield(at(f, 2), eid);
    (void)nasintfield(at(f, 3), pid);
    (void)nasintfield(at(f, 4), ga + idoffsets.nodes);
    (void)nasintfield(at(f, 5), gb + idoffsets.nodes);
    (void)nasintfield(at(f, 6), gc + idoffsets.nodes);
    c.put(f, orient(b, ga, ga, gb, 7, "CBEAM3", eid, false), nasmode::start);
    for (int q = 0; q < 6; ++q) {
      const double v = b.r(11 + q);
      if (v == 0.0) nasfield(at(f, 2 + q), "");
      else nasrealfield(at(f, 2 + q), v, "CBEAM3");
    }
    // The middle offset is the mean of the two ends': 0.2 and 0.4 give 0.3. It stays blank when
    // either end is unset.
    auto middle = [&](int k, hxint wa, hxint wb) {
      const double a = b.r(wa), e = b.r(wb);
      if (a == unsetreal || e == unsetreal) nasfield(at(f, k), "");
      else nasrealfield(at(f, k), 0.5 * (a + e), "CBEAM3");
    };
    middle(8, 11, 14);
    middle(9, 12, 15);
    c.put(f, 9, nasmode::more);
    middle(2, 13, 16);
    // These fields still hold end offsets from the second line.
    for (int k = 3; k <= 5; ++k) nasfield(at(f, k), "");
    wholefield(6, b.i(23));
    wholefield(7, b.i(24));
    c.put(f, 7, nasmode::last);
  }

  void beam2(hxint r) {
    const Beamrec b = beamrec(mesh, 2, r);
    if (!given(b, 2)) return;
    const hxint ga = mesh.nodes.merged(b.i(1)), gb = mesh.nodes.merged(b.i(2));
    // The number is drawn before the section is checked, so a beam refused for its section leaves
    // a gap in the numbering. nasbeamuses counts 1 for it as well; the two must stay in step, or
    // the deck's number table would no longer match the cards.
    const hxint eid = idoffsets.bricks + ++d.elements;
    const hxint sect = b.i(22);
    if (sect > mesh.nbeamsections) return warn.warn(" warning - no 1D property/material between nodes " + nodes8(ga, gb));
    if (sect <= 0) return warn.warn(" warning - wrong 1D property/material between nodes " + nodes8(ga, gb));
    const hxint t = nassecttype(mesh, sect);
    if (t < nastype::beam || t > nastype::tube) return wrongtype(eid, sect, t);
    card(b, t, sect, eid, pidof(b, eid), ga, gb, ga);
  }

  // A beam whose section is of no NASTRAN kind: its number is skipped, its
  // nodes may have gone with it (the dispatcher's rule leaves it out), so
  // it is named by its number and its section's.
  void wrongtype(hxint eid, hxint sect, hxint t) {
    const double shape = deckmesh().beamsection(sect, 100);
    warn.warn(" warning - wrong 1D type: beam " + std::to_string(eid) + " is not written, its section " + std::to_string(sect) +
              " is of " + bsd::kindwords(t, shape == unsetreal ? 0 : realtoint(shape).value_or(0)) + ", no NASTRAN 1D kind");
  }

  hxint pidof(const Beamrec& b, hxint eid) {
    const hxint pid = l.pid(b.i(22), b.i(4));
    if (pid < 0) warn.warn(" warning - 1D element " + msgi(eid, 8) + " without properties");
    return pid;
  }

  void beam3(hxint r) {
    const Beamrec b = beamrec(mesh, 3, r);
    if (!given(b, 3)) return;
    const hxint ga = mesh.nodes.merged(b.i(1)), gc = mesh.nodes.merged(b.middle), gb = mesh.nodes.merged(b.i(2));
    const hxint sect = b.i(22);
    // Returns before a number is drawn, matching the 0 of nasbeamuses. A section of 0 or less goes
    // on instead and uses up two numbers.
    if (sect > mesh.nbeamsections)
      return warn.warn(" warning - no 1D property/material between nodes " + nodes8(ga, gc) + " & " +
                       warnnode(gb, gb + idoffsets.nodes, 8));
    const hxint t = sect > 0 ? nassecttype(mesh, sect) : 0;
    const hxint halves = t == nastype::beam3 ? 1 : 2;
    // Counts only beams whose halves do get cards, for the closing message.
    if (sect > 0 && t >= nastype::beam && t <= nastype::tube) ++split;
    // With d.elements at 10 and no brick offset, a beam3 section gives element 11 alone; a bar
    // section gives 11 from ga to gc and 12 from gc to gb.
    for (hxint h = 0; h < halves; ++h) {
      const hxint eid = idoffsets.bricks + ++d.elements;
      if (sect <= 0) {
        warn.warn(" warning - wrong 1D property/material between nodes " + nodes8(ga, gb));
        continue;
      }
      if (t == nastype::beam3) {
        cbeam3(b, eid, pidof(b, eid), ga, gc, gb);
      } else if (t >= nastype::beam && t <= nastype::tube) {
        const hxint pid = pidof(b, eid);
        card(b, t, sect, eid, pid, h == 0 ? ga : gc, h == 0 ? gc : gb, ga);
      } else {
        wrongtype(eid, sect, t);
      }
    }
  }
};

}  // namespace

// Goes by the record counts alone, so even 2-node records that get no card keep the 3-node beams
// out.
int nasbeamfile(const Mergedmesh& mesh) {
  return mesh.counts.nbeam2 > 0 ? 2 : mesh.counts.nbeam3 > 0 ? 3 : 0;
}

// Follows the returns of beam2 and beam3 step by step, so a change to where those draw numbers
// must be made here too.
hxint nasbeamuses(const Mergedmesh& mesh, int nodes, hxint r) {
  const Beamrec b = beamrec(mesh, nodes, r);
  if (!given(b, nodes)) return 0;
  if (nodes == 2) return 1;
  const hxint sect = b.i(22);
  if (sect > mesh.nbeamsections) return 0;
  return sect > 0 && nassecttype(mesh, sect) == nastype::beam3 ? 1 : 2;
}

bool nasbeamwritten(const Mergedmesh& mesh, int nodes, hxint r) {
  const Beamrec b = beamrec(mesh, nodes, r);
  const hxint sect = b.i(22);
  if (!given(b, nodes) || sect < 1 || sect > mesh.nbeamsections) return false;
  const hxint t = nassecttype(mesh, sect);
  // Type beam3 counts only for a 3-node record; beam2 refuses it.
  return (t >= nastype::beam && t <= nastype::tube) || (nodes == 3 && t == nastype::beam3);
}

// A 2-node beam needs no check of the file, as nasbeamfile gives 2 whenever there is one.
bool nasbeamleft(const Leftelem& e) {
  if (e.kind == Leftkind::beam2) return !nasbeamwritten(e.mesh, 2, e.record);
  return e.kind == Leftkind::beam3 && (nasbeamfile(e.mesh) != 3 || !nasbeamwritten(e.mesh, 3, e.record));
}

// Freedom d sits in bits 3(d - 1) to 3(d - 1) + 2, and any nonzero digit there releases it.
// Filling from the right puts the lowest last: octal 110000 gives "      65". A code of 0 leaves
// the field blank.
void nastpinflags(std::array<char, 8>& field, hxint code) {
  field.fill(' ');
  int col = 7;
  for (int d = 1; d <= 6; ++d)
    if (((code >> (3 * (d - 1))) & 7) != 0) field[static_cast<std::size_t>(col--)] = static_cast<char>('0' + d);
}

void nascbarao(hxint eid, double scale, const std::vector<double>& points) {
  Nascard c;
  Nasfields f{};
  for (auto& field : f) field.fill(' ');
  nasfield(f[0], "CBARAO");
  (void)nasintfield(f[1], eid);
  // Any scale other than exactly 2.0 is written as LE.
  nasfield(f[2], scale == 2.0 ? "   FR" : "   LE");
  if (points.empty()) {
    c.put(f, 3, nasmode::one);
    return;
  }
  // Fields 4 to 9 of the first line, then fields 3 to 9 of each line after.
  int k = 4;
  bool first = true;
  for (std::size_t i = 0; i < points.size(); ++i) {
    nasrealfield(f[static_cast<std::size_t>(k - 1)], points[i], "CBARAO");
    const bool lastpoint = i + 1 == points.size();
    if (k == 9 || lastpoint) {
      // Six points fill the first line exactly and go out as one; a seventh makes that line a
      // start and adds a last.
      const hxint mode = first ? (lastpoint ? nasmode::one : nasmode::start) : (lastpoint ? nasmode::last : nasmode::more);
      c.put(f, k, mode);
      first = false;
      k = 3;
    } else {
      ++k;
    }
  }
}

// The beams are written in record order, which fixes their element numbers, and the loops stop as
// soon as the deck has failed.
void nastelem1d(Nasdeck& d, const Nas1dlists& l) {
  Writer w(d, l);
  const int file = nasbeamfile(w.mesh);
  if (file == 2)
    for (hxint r = 1; r <= w.mesh.counts.nbeam2 && deckstate.failed == 0; ++r) w.beam2(r);
  if (file == 3)
    for (hxint r = 1; r <= w.mesh.counts.nbeam3 && deckstate.failed == 0; ++r) w.beam3(r);
  w.warn.close(" There were " + msgi(w.warn.count(), 8) + " warnings writing 1D elements");
  // A 3-node beam of any other section's type than 32 has no 3-node card:
  // its halves are written apart, meeting at its middle node.
  if (w.split > 0)
    putmsgtext(" warning - " + std::to_string(w.split) + (w.split == 1 ? " beam of 3 nodes is" : " beams of 3 nodes are") +
               " written as " + std::to_string(2 * w.split) +
               " elements of 2 nodes, each beam's halves from its ends to its middle node: the NASTRAN deck's one"
               " beam card of 3 nodes is the CBEAM3 of a section of type 32");
  // The 3-node beams beside 2-node ones have no cards of their own.
  if (file == 2 && w.mesh.counts.nbeam3 > 0)
    putmsgtext(" warning - " + std::to_string(w.mesh.counts.nbeam3) +
               " 3-node beams left out: the NASTRAN deck writes the 2-node beams of a mesh that has both");
  w.bad.report("1D element cards");
}

}  // namespace hx
