// The symmetry-plane table: the boundary planes of type "symm" turned into
// nodal constraints for the deck writers. The planes through a node are
// combined into a plane, a line or a point; what the six global degrees of
// freedom can say is set as flags, an oblique remainder is handed back as a
// constraint kind and direction. The set-up pass of the output dispatcher
// (symmreset, then symmnodesetup for every output node) records the
// distinct combinations of planes, the distinct oblique directions with a
// perpendicular axis each, and the mean position of their nodes.
//
// Plane lists hold ordinals: the k-th "symm" plane of the plane table has
// ordinal k. Degree-of-freedom flags: six words tx, ty, tz, rx, ry, rz, 1
// constrained; this table only ever sets them.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr double symmtol = 1.110223e-13;
inline constexpr int symmlistmax = 20;  // planes a node may lie on
inline constexpr int symmcombmax = 499, symmpoolmax = 1000;
inline constexpr int symmdirmax = 300, symmposmax = 300;

struct Symmtables {
  hxint curkind = 0;              // kind (0-7) of the last symmcombine
  double curdir[3] = {0, 0, 0};   // its unit direction
  // Combinations: plane count, node count, offset of the ordinals in the pool.
  hxint ncomb = 0;
  hxint combn[symmcombmax + 1] = {}, combnodes[symmcombmax + 1] = {}, comboff[symmcombmax + 1] = {};
  hxint pool[symmpoolmax + 1] = {};
  hxint poolused = 0;
  // Directions: the unit direction and a perpendicular unit axis.
  hxint ndir = 0;
  double dir[symmdirmax + 1][3] = {}, perp[symmdirmax + 1][3] = {};
  // Positions: kind, node count, direction index, mean position.
  hxint npos = 0;
  hxint poskind[symmposmax + 1] = {}, posnodes[symmposmax + 1] = {}, posdir[symmposmax + 1] = {};
  double posmean[symmposmax + 1][3] = {};
};
namespace output {
inline Symmtables symmtables;  // the mutable instance: output/ only
}
inline const Symmtables& symmtables = output::symmtables;

void symmreset();
// The set-up pass for node index i at (x, y, z): flags updated, the plane
// node counts and the three tables.
void symmnodesetup(hxint i, double x, double y, double z, hxint flags[6]);
// The "symm" planes through the point, in table order: their ordinals. A
// plane of the "vector" option is the line through its point along its
// normal: a point lies on it within the tolerance of the line.
void symmonplanes(double x, double y, double z, hxint list[symmlistmax], hxint& n);
// The distance of v (a point less a point of the line) from the line along
// the unit d.
double symmlinedist(const double v[3], const double d[3]);
// Combines the n listed planes through the point into the flags; 0 when the
// flags say everything, +-m when an oblique constraint over m planes remains
// (the list compacted to them for output codes 9 and 28).
hxint symmcombine(double x, double y, double z, hxint* list, hxint n, hxint flags[6]);
// Plane number of the k-th "symm" plane, 0 when there are fewer.
hxint symmplane(hxint k);
// Among "symm" planes 1..k, how many have a node count above 0.
hxint symmusedrank(hxint k);
// Code 0-6 of a plane and its axis (not written for code 0).
hxint symmplanekind(hxint plane, hxint& axis);
hxint symmnodecount();
void symmcombadd(const hxint* list, hxint n);
hxint symmcombfind(const hxint* list, hxint n);
hxint symmdircount();
hxint symmdirfind(double a, double b, double c);
void symmdiradd(double x, double y, double z);
hxint symmposcount();
hxint symmposfind(hxint j);
void perpvector(double a, double b, double c, double p[3]);
hxint nodesymmdir(double x, double y, double z);
// Local axes of direction j: d, p, t; the identity for j outside 1..count.
void symmdirsys(hxint j, double r[9]);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void symmtabreset();

}  // namespace hx
