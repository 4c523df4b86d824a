// The discrete elements of the keyword deck: the materials, sections and
// parts of the spring and damper definitions, the orientation vectors of
// the springs, the spring and damper elements (*ELEMENT_DISCRETE) and the
// point masses (*ELEMENT_MASS).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "input/warnlimit.h"

namespace hx {

// The counts that decide the discrete groups: the materials of the
// definitions (two for a spring and damper), the discrete elements (the
// part-phase elements with both ends, the springs with an end on a node of
// the deck; two each of a spring-and-damper definition) and the point
// masses.
struct Discretecounts {
  hxint materials = 0, elements = 0, masses = 0;
};
Discretecounts discretecount(const Mergedmesh& mesh);

// An orientation vector of the springs: the option less one (0 or 1: a
// vector, 2: two nodes, their node indices in v[0] and v[1]) and the
// values. Vectors of one option and value, and pairs of the same nodes
// from the springs, share one entry.
struct Sdorient {
  hxint option = 0;
  double v[3] = {};
};
std::vector<Sdorient> sdorientbuild(const Mergedmesh& mesh);

// The direction a discrete element of a spring lies along: the orientation
// option it was given (1 to 3: word 9 of "spring", Spdelemw::orient of a
// part-phase element) and its values; or, of none, a vector fixed in space
// (option 1) along the axis of the one freedom its ends name (freedom, 1
// to 6: output/springends), where the section of its definition acts in
// that kind (its DRO: a translation 0, a rotation 1; a scalar elastic
// definition, NASTRAN's PELAS, either, its part chosen by it); option 0
// none: along the line of its nodes.
struct Sddir {
  hxint option = 0;
  double v[3] = {};
  int freedom = 0;
};
Sddir sdspringdir(const Mergedmesh& mesh, hxint s);
Sddir sdelemdir(const Mergedmesh& mesh, hxint r, hxint def);
// The kind of definition that NASTRAN's PELAS and CELAS2 make (K, GE, S).
inline constexpr hxint scalarkind = 10;

// The two ends of spring s of "spring" (from 1) as merged numbers, 0 for
// no end: an end of kind 2 stands on the node of its mass point, and an
// end on a node not in the deck is none.
void sdspringends(const Mergedmesh& mesh, hxint s, hxint ends[2]);

// Whether the freedom code of a spring's end has some but not all of its
// six flags set (LS-DYNA takes all or none; both decks warn of the rest).
bool sdpartialdofs(hxint code);

// Each point mass of "pm" and then of "npm" on a node of the deck, in
// order: fn(merged number, mass); the count of those on nodes that the
// deck does not write.
hxint sdpointmasses(const Mergedmesh& mesh, const std::function<void(hxint, double)>& fn);
// The same with the moments of inertia about x, y and z that the mass was
// given (0 for one not given): fn(merged number, mass, inertias).
hxint sdpointinertias(const Mergedmesh& mesh, const std::function<void(hxint, double, const double*)>& fn);

// The warnings of the discrete elements of both LS-DYNA decks: one counter
// for bad freedoms and springs without properties, the first ten printed,
// then the total; and, of the springs written, that each is one discrete
// element acting in one direction, where a spring of no freedom or of all
// six is one a freedom in a deck of scalar springs.
struct Springwarn {
  Warnlimit count;
  void say(const std::string& text);
  void dofs(hxint e, hxint code);  // an end whose flags are neither all free nor all fixed
  void noproperties(hxint e);
  void summary(std::string_view deck, hxint springs) const;
};

// The discrete group, after the beams and the other element groups; the
// parts it makes continue the deck's running part identifier.
void discretecards();

}  // namespace hx
