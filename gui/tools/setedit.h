// The set editor's state: the kind of object edited, the count of nodes
// an object needs inside the lasso, the mode, and the members as a bit map
// in the part bit-field order (bit k of word k / 64, the first bit of a word
// its highest). The sizes of the membership by kind, the "Nodes Required"
// buttons a kind offers, and the set names the editor accepts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The object kinds of the editor's kind buttons.
namespace setkind {
inline constexpr hxint nodes = 1, shells = 2, bricks = 3, faces = 4, beams = 5, qshells = 6, qbricks = 7,
                       polygons = 8, qbeams = 9;
}
// The modes of the Add, Remove and Toggle buttons.
namespace setmode {
inline constexpr hxint add = 1, remove = 2, toggle = 3;
}
// The "Nodes Required" button "Mid" stores this count (5 also means five
// nodes for the brick kinds, where "Mid" is not offered).
inline constexpr hxint setedmid = 5;

// The merged mesh's counts the membership is sized by: nodes, linear
// shells, bricks and beams, quadratic shells, bricks and beams, entries of
// the surface table and the facets of its polygon surfaces.
struct Setedcounts {
  hxint n = 0, ns = 0, nb = 0, nbm = 0, nqs = 0, nqb = 0, nqbm = 0, p = 0, t = 0;
};

// Words of the membership area of a kind: kind 1 N/64 + 1; 2 NS/64 + 1;
// 3 2NB/64 + N/64 + 3; 4 (NS + 6NB + NQS + 6NQB)/64 + 6NB/64 + 6NQB/64 + 6;
// 5 NBM/64 + 1; 6 NQS/64 + 1; 7 2NQB/64 + N/64 + 3; 8 P + (T - 1)/64 + 2
// (P + 2 without facets); 9 NQBM/64 + 1; 0 for any other kind. Negative
// counts are taken as 0.
hxint setedsize(hxint kind, const Setedcounts& c);

// The "Nodes Required" buttons: 1 to 8 by their count, 9 for "Mid".
inline constexpr hxint setedmidbutton = 9;
// Whether a kind offers button b: Nodes "1"; Shells, Faces, Q-Shells 1-4 and
// "Mid"; Bricks and Q-Bricks 1-8; Beams 1-2; Polygons 1-4; Q-Beams 1-3.
bool setedsensitive(hxint kind, hxint button);
// The button that is on after a change to kind with button on before:
// Nodes "1"; Shells and Q-Shells "4" unless one of 1-4 is on; any other
// kind keeps a button it offers and otherwise takes the greatest it offers
// (Faces and Polygons 4, Beams 2, Q-Beams 3, Bricks 8), so that the stored
// count is always one the kind's objects can reach.
hxint setedbutton(hxint kind, hxint button);
// The count a button stores: its number, 5 for "Mid".
inline hxint setedbuttoncount(hxint button) { return button == setedmidbutton ? setedmid : button; }

// Whether name (trailing blanks not counted) can name a set of the set
// commands the editor writes: 1 to 8 characters, letters, digits and
// "_", "-", ".", "+", the first a letter, a digit or "_", and not the
// comment word "c". Anything else would end or reshape the command.
bool setednameok(std::string_view name);
// The name as the editor uses it: its first 8 characters, trailing blanks
// removed.
std::string_view setedname8(std::string_view field);

// The editor's state: kind, count button and count, mode, the members
// (bit k the member numbered k: node index, element number, face bit; for
// polygons facet bits from 0 after the cumulative counts) and, for the
// faces, the face map with the bit each displayed face entry matched.
struct Seteditstate {
  hxint kind = setkind::nodes;
  hxint button = 1;    // the "Nodes Required" button that is on
  hxint required = 1;  // its count
  hxint mode = setmode::add;
  std::vector<std::int64_t> members;  // setedsize(kind) words
  std::vector<std::int64_t> facemap;  // the displayed brick faces (faces kind)
  std::vector<hxint> facebit;         // per displayed brick face entry its bit, -1 none
  std::vector<hxint> cum;             // polygons: cum(0) = 0, cum(i) facets up to entry i
  // Bricks: the member count and their centres, three doubles a brick.
  std::vector<double> centres;
};

const Seteditstate& setedit();
// A kind chosen: the set emptied, the count button by setedbutton.
void seteditkind(hxint kind, const Setedcounts& c);
// A count button chosen; false, nothing changed, for one the kind does not
// offer.
bool seteditbutton(hxint button);
void seteditmode(hxint mode);
// The set emptied and sized for the kind and counts (the face map and the
// polygon counts kept).
void setedclear(const Setedcounts& c);
// The membership lengthened for grown counts, its members kept; it never
// shrinks.
void setedgrow(const Setedcounts& c);
// Member k of the current kind set (flag 1) or cleared (0); false, nothing
// written, for k outside the membership.
bool seteditput(hxint k, hxint flag);
bool seteditget(hxint k);
// The face map and entry bits, the polygon counts, the brick centres.
void seteditfaces(std::vector<std::int64_t> map, std::vector<hxint> entrybits);
void seteditpolys(std::vector<hxint> cum);
void seteditcentres(std::vector<double> centres);

// The per-run reset.
void seteditreset();

}  // namespace hx
