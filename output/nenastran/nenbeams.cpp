// The beam property cards and the beam elements of the NE/NASTRAN deck:
// see nensections.h.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/features/beamsects.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/beamrecs.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasprop1d.h"
#include "output/nastran/nasrigid.h"
#include "output/nenastran/nensections.h"
#include "output/deckints.h"
#include "output/nike/nkcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The words of a beam section definition that the cards read.
namespace bsdw {
// These are word numbers within a section. i1, i2, j and area name the word of end A, with end B
// in the next one, which mean() relies on; ends opens sixteen words, 40 to 55, that pbeamcard
// writes as two lines of eight. stationat holds where the section's stations lie in the separate
// data read by station().
inline constexpr hxint stations = 22, stationat = 23, i1 = 24, i2 = 26, j = 28, area = 32, ends = 40, nsm = 56,
                       type = 57, wall = 65, torsion = 67, od = 68, fourth = 69, cable = 101, baroat = 104,
                       barocount = 105, barokind = 106;
}  // namespace bsdw
// The words of one station: word 1 is its place along the beam from 0 to 1, 2 to 7 go on the
// property line, and 8 to 15 on the line after it.
inline constexpr hxint stationwords = 15;
// The section types of the deck.
inline constexpr hxint pbeam = 11, pbar = 15, prod = 16, ptube = 17, pcable = 31;
// The property cards, the elements and the test of what is written all use this one list; a type
// added here also needs its case in nenbeamprop and its element name in nenbeams.
bool decktype(hxint t) { return t == pbeam || t == pbar || t == prod || t == ptube || t == pcable; }

// An exact comparison, as the unset value is a marker and no result of a calculation.
bool given(double v) { return v != unsetreal; }

// A card's fields: the name in field 1, the rest filled in order.
struct Cardfields {
  // Only a reference: the assembler has to outlive the fields, and one Nascard serves many cards
  // in turn.
  Nascard& card;
  Nasfields f{};
  // The index of the next field to fill, from 0. As index 0 holds the name, n is also the number
  // of fields filled so far.
  hxint n = 1;
  Cardfields(Nascard& c, const char* name) : card(c) {
    for (auto& x : f) x.fill(' ');
    nasfield(f[0], name);
  }
  Cardfields& text(const char* t) {
    nasfield(f[static_cast<std::size_t>(n++)], t);
    return *this;
  }
  Cardfields& field(const std::string& t) {
    // Exactly eight characters are copied whatever the length of t, so the text has to hold at
    // least eight.
    std::memcpy(f[static_cast<std::size_t>(n++)].data(), t.data(), 8);
    return *this;
  }
  Cardfields& i(hxint v) {
    // The message gets the field's number counted from 1, hence n + 1; n itself moves on only
    // after both uses.
    if (!nasintfield(f[static_cast<std::size_t>(n)], v)) nenover(v, n + 1, std::string_view(f[0].data(), 8));
    ++n;
    return *this;
  }
  Cardfields& r(double v) {
    nasrealfield(f[static_cast<std::size_t>(n++)], v, trimmed(f[0].data(), 8));
    return *this;
  }
  // Hands the line to the assembler in mode and starts the next one at
  // field 2.
  void put(hxint mode) {
    // n goes along as the number of fields filled, then returns to 1, so the name in field 1 stays
    // for the lines that follow.
    card.put(f, n, mode);
    n = 1;
  }
};

double sectword(const Mergedmesh& mesh, hxint s, hxint w) { return mesh.beamsection(s, w); }
// The mean of the words of ends A and B; one not given gives the other,
// neither the unset real (a blank field).
double mean(const Mergedmesh& mesh, hxint s, hxint a) {
  // Ends A and B lie in neighbouring words: 2 and 4 give 3, while 2 with B not given gives 2.
  const double x = sectword(mesh, s, a), y = sectword(mesh, s, a + 1);
  if (!given(x)) return y;
  if (!given(y)) return x;
  return 0.5 * (x + y);
}
hxint secttype(const Mergedmesh& mesh, hxint s) {
  const double t = sectword(mesh, s, bsdw::type);
  // A section without a type counts as type 0, which decktype turns down.
  return given(t) ? nearest(t) : 0;
}
// A record needs both of its end nodes; a 0 in either marks one to pass over.
bool livebeam(const Beamrec& b) { return b.i(1) != 0 && b.i(2) != 0; }

// The words of station k (from 0) of a section.
double station(const Mergedmesh& mesh, hxint s, hxint k, hxint w) {
  // Both k and the place in stationat are offsets, while w counts from 1: word 1 of station 1 is
  // at + 16.
  const hxint at = nearest(sectword(mesh, s, bsdw::stationat));
  return mesh.beamsectiondatum(at + stationwords * k + w);
}

void pbeamcard(const Mergedmesh& mesh, Nascard& card, hxint s, hxint pid, hxint mid) {
  const hxint t = nearest(sectword(mesh, s, bsdw::stations));
  // -1 stands for an end without a station; the lines and warnings below depend on it.
  hxint enda = -1, endb = -1;
  for (hxint k = 0; k < t; ++k) {
    // The ends are known by the exact places 0 and 1: a station at 0.999 is written as an
    // intermediate one. They may stand anywhere in the list, so both are found before anything is
    // written.
    if (station(mesh, s, k, 1) == 0.0) enda = k;
    if (station(mesh, s, k, 1) == 1.0) endb = k;
  }
  Cardfields c(card, "PBEAM   ");
  // Six values that fill fields 4 to 9, behind the two identifiers on the first line or behind YES
  // and the place on the others.
  auto props = [&](hxint k) {
    for (hxint w = 2; w <= 7; ++w) c.r(station(mesh, s, k, w));
  };
  // Eight values fill fields 2 to 9 of a line of their own, so each station takes two lines.
  auto recovery = [&](hxint k) {
    for (hxint w = 8; w <= 15; ++w) c.r(station(mesh, s, k, w));
    c.put(nasmode::more);
  };
  c.i(pid).i(mid);
  if (enda >= 0) {
    props(enda);
    c.put(nasmode::start);
    recovery(enda);
  } else {
    // Without a station at end A the first line carries the two identifiers only, and a line with
    // no values takes the place of its second one.
    c.put(nasmode::start);
    c.put(nasmode::more);
  }
  for (hxint k = 0; k < t; ++k) {
    // The ends have their fixed places, A first and B last; only the stations between them are
    // written here, in the order of the list.
    if (k == enda || k == endb) continue;
    c.text("   YES  ").r(station(mesh, s, k, 1));
    props(k);
    c.put(nasmode::more);
    recovery(k);
  }
  if (endb >= 0) {
    c.text("   YES  ").text("   1.0  ");
    props(endb);
    c.put(nasmode::more);
    recovery(endb);
  }
  // The sixteen words of the ends close the card whether or not there are stations, and the second
  // line of eight carries the mode that ends it.
  for (hxint w = bsdw::ends; w < bsdw::ends + 8; ++w) c.r(sectword(mesh, s, w));
  c.put(nasmode::more);
  for (hxint w = bsdw::ends + 8; w < bsdw::ends + 16; ++w) c.r(sectword(mesh, s, w));
  c.put(nasmode::last);
  // The tests of t keep these two warnings for sections that do have stations; one with none gets
  // the single warning below.
  if (t > 0 && enda < 0) putmsgtext(" warning - missing first Stress Point of BSD " + msgi(s, 6));
  if (t > 0 && endb < 0) putmsgtext(" warning - missing last Stress Point of BSD " + msgi(s, 6));
  if (t <= 0) putmsgtext(" warning - BSD " + msgi(s, 6) + " missing stress point data");
}

}  // namespace

// Makes one property for each pair of a section and a material that its beams use, since a
// property card names one material. The lists returned let nenbeams find the number of a pair
// again.
Nenbeamlists nenbeamprop(Nendeck& d) {
  Nenbeamlists l;
  const Mergedmesh& mesh = d.m();
  // Kept before the first property is counted: numbers run from base + 1 in the order of mats.
  l.base = d.props;
  for (hxint s = 1; s <= mesh.nbeamsections; ++s)
    if (decktype(secttype(mesh, s))) l.selected.push_back(s);
  std::vector<std::vector<hxint>> chains(l.selected.size());
  for (hxint r = 1; r <= mesh.counts.nbeam2 && !l.selected.empty(); ++r) {
    const Beamrec b = beamrec(mesh, 2, r);
    if (!livebeam(b) || b.i(4) < 0) continue;
    const auto at = std::lower_bound(l.selected.begin(), l.selected.end(), b.i(22));
    if (at == l.selected.end() || *at != b.i(22)) continue;
    std::vector<hxint>& c = chains[static_cast<std::size_t>(at - l.selected.begin())];
    // Each material is kept once, in the order in which the beams first use it; that order sets
    // the property numbers.
    if (std::find(c.begin(), c.end(), b.i(4)) == c.end()) c.push_back(b.i(4));
  }
  for (const std::vector<hxint>& c : chains) {
    // starts holds the offset of each section's materials in mats. Sections 3 and 7 with materials
    // 5, 2 and 5 give starts 0, 2, 3 and, from a base of 10, properties 11 and 12 for section 3
    // and 13 for section 7.
    l.starts.push_back(static_cast<hxint>(l.mats.size()));
    l.mats.insert(l.mats.end(), c.begin(), c.end());
  }
  // The closing offset lets every section, the last one too, read its range as starts[k] to
  // starts[k + 1]. A section that no beam uses has an empty range and gets no card.
  l.starts.push_back(static_cast<hxint>(l.mats.size()));
  Nascard card;
  Nasnomat none;
  for (std::size_t k = 0; k < l.selected.size(); ++k) {
    const hxint s = l.selected[k];
    for (hxint e = l.starts[k]; e < l.starts[k + 1]; ++e) {
      // The number equals base + 1 + e, the sum nenbeams works out again; numbering in any other
      // way here would part the elements from their properties.
      const hxint pid = ++d.props, mid = l.mats[static_cast<std::size_t>(e)];
      // True for the first card only, so the banner appears once, and not at all without beam
      // properties.
      if (pid == l.base + 1) nenbanner("BEAM CROSS SECTION");
      // Materials missing from d.mids, which has to be ascending for this search, are collected
      // and named in one go after the loop.
      if (!std::binary_search(d.mids.begin(), d.mids.end(), mid)) none.add(mid);
      switch (secttype(mesh, s)) {
        case pcable: {
          Cardfields c(card, "PCABLE  ");
          c.i(pid).i(mid).r(sectword(mesh, s, bsdw::cable)).r(sectword(mesh, s, bsdw::cable + 1))
              .r(mean(mesh, s, bsdw::area)).r(sectword(mesh, s, bsdw::fourth)).r(sectword(mesh, s, bsdw::cable + 2));
          c.put(nasmode::one);
          break;
        }
        case ptube: {
          Cardfields c(card, "PTUBE   ");
          c.i(pid).i(mid).r(sectword(mesh, s, bsdw::od)).r(sectword(mesh, s, bsdw::wall)).r(sectword(mesh, s, bsdw::nsm))
              .r(sectword(mesh, s, bsdw::fourth));
          c.put(nasmode::one);
          break;
        }
        case prod: {
          Cardfields c(card, "PROD    ");
          c.i(pid).i(mid).r(mean(mesh, s, bsdw::area)).r(mean(mesh, s, bsdw::j)).r(sectword(mesh, s, bsdw::torsion))
              .r(sectword(mesh, s, bsdw::nsm));
          c.put(nasmode::one);
          break;
        }
        case pbar: {
          Cardfields c(card, "PBAR    ");
          c.i(pid).i(mid).r(mean(mesh, s, bsdw::area)).r(mean(mesh, s, bsdw::i1)).r(mean(mesh, s, bsdw::i2))
              .r(mean(mesh, s, bsdw::j)).r(sectword(mesh, s, bsdw::nsm));
          c.put(nasmode::start);
          // The second line takes its eight values from the first station in the list alone; with
          // no station it carries none but is still put, so the third line keeps its place.
          if (nearest(sectword(mesh, s, bsdw::stations)) > 0)
            for (hxint w = 8; w <= 15; ++w) c.r(station(mesh, s, 0, w));
          c.put(nasmode::more);
          c.r(sectword(mesh, s, bsdw::ends)).r(sectword(mesh, s, bsdw::ends + 1)).r(sectword(mesh, s, bsdw::fourth));
          c.put(nasmode::last);
          break;
        }
        default:
          // Only PBEAM sections come here, as the selected ones have passed decktype and the other
          // four types have cases above.
          pbeamcard(mesh, card, s, pid, mid);
          break;
      }
    }
  }
  none.warn("NE/NASTRAN");
  return l;
}

// Makes the same tests as the loop in nenbeams, and has to change with them, or elements would be
// reported as left out though written, or the reverse.
bool nenbeamwritten(const Mergedmesh& mesh, hxint r) {
  const Beamrec b = beamrec(mesh, 2, r);
  const hxint s = b.i(22);
  return livebeam(b) && b.i(4) > 0 && s >= 1 && s <= mesh.nbeamsections && decktype(secttype(mesh, s));
}

bool nenbeamleft(const Leftelem& e) {
  // Three-node beams have no card in this deck.
  if (e.kind == Leftkind::beam3) return true;
  return e.kind == Leftkind::beam2 && !nenbeamwritten(e.mesh, e.record);
}

void nenbeams(Nendeck& d, const Nenbeamlists& l) {
  const Mergedmesh& mesh = d.m();
  if (mesh.counts.nbeam2 <= 0) return;
  // Indexed by the beam record from 1, hence the extra entry; 0 stays for a record that is not
  // written.
  d.beam2.assign(static_cast<std::size_t>(mesh.counts.nbeam2) + 1, 0);
  Nascard card;
  bool banner = false;
  Warnlimit warnings;
  auto warn = [&](const std::string& text) {
    if (warnings.take()) warnings.say(text);
  };
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    const Beamrec b = beamrec(mesh, 2, r);
    if (!livebeam(b) || b.i(4) <= 0) continue;
    // The grid and element numbers are asked for before the section is looked at, since the
    // warnings name them; a beam turned down below therefore leaves a gap in the numbers.
    const hxint ga = d.grid(b.i(1)), gb = d.grid(b.i(2));
    const hxint eid = d.nextelement();
    const hxint s = b.i(22);
    if (s < 1 || s > mesh.nbeamsections) {
      warn(" warning - wrong 1D property/material between nodes " + warnnode(mesh.nodes.merged(b.i(1)), ga, 6) + " & " + warnnode(mesh.nodes.merged(b.i(2)), gb, 6));
      continue;
    }
    if (!banner) nenbanner("BEAM ELEMENTS");
    banner = true;
    const hxint type = secttype(mesh, s);
    if (!decktype(type)) {
      // Its number is skipped, its nodes may have gone with it (the
      // dispatcher's rule leaves it out): named by its number and its
      // section's.
      const double shape = sectword(mesh, s, 100);
      warn(" warning - wrong 1D type: beam " + std::to_string(eid) + " is not written, its section " + std::to_string(s) +
           " is of " + bsd::kindwords(type, given(shape) ? nearest(shape) : 0) + ", no NE/NASTRAN 1D kind");
      continue;
    }
    // Set only once the section has passed both tests, so a number here belongs to a beam that
    // gets its card.
    d.beam2[static_cast<std::size_t>(r)] = eid;
    hxint pid = -1;
    const auto at = std::lower_bound(l.selected.begin(), l.selected.end(), s);
    if (at != l.selected.end() && *at == s) {
      const std::size_t k = static_cast<std::size_t>(at - l.selected.begin());
      for (hxint e = l.starts[k]; e < l.starts[k + 1]; ++e)
        if (l.mats[static_cast<std::size_t>(e)] == b.i(4)) pid = e + 1 + l.base;
    }
    if (pid < 0) warn(" warning - 1D element " + msgi(eid, 8) + " without properties");
    // These three kinds have no orientation, end releases or offsets, so one line with the
    // property and the two nodes is all.
    if (type == pcable || type == ptube || type == prod) {
      Cardfields c(card, type == pcable ? "CCABLE  " : type == ptube ? "CTUBE   " : "CROD    ");
      c.i(eid).i(pid).i(ga).i(gb);
      c.put(nasmode::one);
      continue;
    }
    Cardfields c(card, type == pbar ? "CBAR    " : "CBEAM   ");
    c.i(eid).i(pid).i(ga).i(gb);
    if (b.i(3) != 0) {
      c.i(d.grid(b.i(3)));
    } else if (given(b.r(18)) && given(b.r(19)) && given(b.r(20))) {
      const hxint a = b.i(1);
      // Words 18 to 20 hold a point, but the card wants a vector from the first node: the point
      // (0, 0, 5) with the node at (0, 0, 2) gives (0, 0, 3). A third node, where there is one,
      // takes precedence over the point.
      for (int k = 0; k < 3; ++k) c.r(b.r(18 + k) - mesh.nodes.coord(a, k));
    } else {
      // NASTRAN takes no node -1: a vector normal to the axis.
      double a[3], e[3], v[3];
      for (int k = 0; k < 3; ++k) {
        a[k] = mesh.nodes.coord(b.i(1), k);
        e[k] = mesh.nodes.coord(b.i(2), k);
      }
      beamnormal(a, e, v);
      for (int k = 0; k < 3; ++k) c.r(v[k]);
      warn(" warning - BAR " + msgi(eid, 8) + " has no orientation");
    }
    c.put(nasmode::start);
    c.field(dofdigits(b.i(9))).field(dofdigits(b.i(10)));
    // Six values that fill the line behind the two fields of releases.
    for (hxint w = 11; w <= 16; ++w) c.r(b.r(w));
    // The third line is for CBEAM alone, and only when both of its words are set; otherwise the
    // second line has to carry the mode that ends the card.
    const bool recovery = type == pbeam && b.i(23) > 0 && b.i(24) > 0;
    if (!recovery) {
      c.put(nasmode::last);
    } else {
      c.put(nasmode::more);
      c.i(b.i(23)).i(b.i(24));
      c.put(nasmode::last);
    }
    // The bar's stations along its length: six on the card's line, further
    // ones seven a continuation line, its field 2 blank.
    if (type == pbar && sectword(mesh, s, bsdw::baroat) >= 0.0) {
      Cardfields o(card, "CBARAO  ");
      o.i(eid).text(sectword(mesh, s, bsdw::barokind) == 2.0 ? "   FR   " : "   LE   ");
      const hxint from = nearest(sectword(mesh, s, bsdw::baroat)), n = nearest(sectword(mesh, s, bsdw::barocount));
      bool first = true;
      for (hxint k = 1; k <= n; ++k) {
        // Nine means that fields 1 to 9 are full. The line goes out only when another value is
        // waiting, so six stations make a single line with no empty continuation after it, and
        // eight make one of six and one of two.
        if (o.n == 9) {
          o.put(first ? nasmode::start : nasmode::more);
          first = false;
          o.text("");
        }
        o.r(mesh.beamsectiondatum(from + k));
      }
      // With no line put in the loop this is the whole card; otherwise it is the end of one
      // already started.
      o.put(first ? nasmode::one : nasmode::last);
    }
  }
  warnings.close(" There were " + msgi(warnings.count(), 8) + " warnings writing 1D elements");
}

}  // namespace hx
