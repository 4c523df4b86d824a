// The frame that the drivers of the NIKE-family decks share: the deck of a
// mesh, its section groups made in the order the deck holds them (so that
// their warnings print in that order, and the control cards can announce
// their counts before them), the title card, the banner's version and date
// lines, and the control cards with their comment blocks.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"
#include "output/fmtlist.h"
#include "output/nike/nkdeck.h"
#include "output/nike/nksections.h"

namespace hx {

// The deck of kind for the mesh: its layout flags (the long format of the
// LS-NIKE3D deck left for its driver to set) and its node counts.
Nkdeck nkdeckof(const Mergedmesh& mesh, Nkkind kind);

// The groups of a deck, each absent where the deck has no such section or
// the mesh nothing for it. history holds the time-history blocks in the
// deck's order: the nodes, bricks, beams and shells (ENIKE3D and
// LS-NIKE3D: bricks, nodes, beams, shells).
struct Nkframe {
  Cardgroup mats;
  Nkrules rules;
  Cardgroup nodes, orient, hexes, beams, shells, rigid, discrete, pairs, slides, joints, stones;
  std::array<Nkhistory, 4> history;
  Nkcurves curves;
  Cardgroup loads, profile, pressures, disps;
  Nkbody body;
  Cardgroup velocities, buoy;
  // The block counts in the order nodes, bricks, beams, shells.
  std::array<hxint, 4> runs() const;
};
Nkframe nkframe(const Nkdeck& d);
// The groups after the control cards, in the order every deck of the
// family holds them (a group a deck has not is empty): the materials and
// integration rules, the node definitions (their heading where the deck
// has comments), the elements, rigid bodies, discrete elements, node
// pairs, sliding interfaces, joints, stonewalls, time histories, load
// curves, loads, temperature profile, pressures, displacements, body
// loads, initial velocities and buoyancy.
void nkputsections(Cardgroup& deck, const Nkdeck& d, Nkframe& f);

// The title card: the first 68 characters of the title, "Hexmaker", and
// "auto" when the automatic time-step code is not 0.
void nktitle(Cardgroup& g);
// The banner's version line (lead, the version, " dated ", its date) and
// the line of the date of now.
void nkbannerdate(Cardgroup& g, const std::string& now, std::string_view lead);
// A control card with its comment block: "*", the heading of card n, "*",
// the field lines, "*", then the card (format, items). blank: a blank after
// the number (the NIKE3D deck's #10 and the LS-NIKE3D deck's #9 go without).
void nkcontrol(Cardgroup& g, int n, std::span<const std::string_view> fields, std::string_view format,
               std::initializer_list<Fmtval> items, bool blank = true);
inline void nkcontrol(Cardgroup& g, int n, std::initializer_list<std::string_view> fields, std::string_view format,
                      std::initializer_list<Fmtval> items, bool blank = true) {
  nkcontrol(g, n, std::span<const std::string_view>(fields.begin(), fields.size()), format, items, blank);
}
// The block count of a kind as a control card announces it: the runs
// written, at most most, one warning when runs were left out.
hxint nkcapped(hxint runs, hxint most, std::string_view what);
// The load curve of the NIKE3D deck's temperature profiles (its control
// card's one field of it): that of "nikeopts itpro" where given, else the
// curve the profiles (tepro) name, the lowest where they name several; 0
// none.
hxint nkprofilecurve(const Mergedmesh& mesh);
// The temperature profiles' load curve warned of: in the NIKE3D deck, when
// it is not given or not defined, and the profiles of another curve named
// as left out of it; in the LS-NIKE3D deck (ls), whose profile cards hold
// no curve, the profiles of a curve named as left out.
void nkprofilecheck(const Mergedmesh& mesh, bool ls);

}  // namespace hx
