// The thermal cards of the keyword deck: the flux, convection and radiation
// boundaries of the face conditions (*BOUNDARY_FLUX_SEGMENT,
// *BOUNDARY_CONVECTION_SEGMENT, *BOUNDARY_RADIATION_SEGMENT), and from
// nodal conditions and part temperatures the initial temperatures (*INITIAL_TEMPERATURE_NODE),
// the prescribed boundary temperatures by load curve
// (*BOUNDARY_TEMPERATURE_NODE), the heat generation in solids
// (*LOAD_HEAT_GENERATION_SOLID; that of shells is counted and left out) and the constant thermal load of the nodal
// temperatures (*LOAD_THERMAL_CONSTANT_NODE) or the variable one of the
// temperature profiles (*LOAD_THERMAL_VARIABLE_NODE).
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

void fluxbccards();
void convbccards();
void radbccards();
void inittempcards();
void bndtempcards();
void heatgencards();
void thermconstcards();
void thermvarcards();

// The temperature profiles of "tepro" (nodal conditions of kind 48), which
// every deck that writes them gathers the same way: by merged number (entry
// m - 1) the two values and the load curve of the last record of the node;
// the records' events in file order: a curve below 0, above the count or
// without points (reset false), a node's curve changed by a later record
// (reset true, from and to).
struct Tempprofiles {
  std::vector<double> ts, tb;
  std::vector<hxint> curve;
  struct Event {
    bool reset;
    hxint node, from, to;
  };
  std::vector<Event> events;
};
Tempprofiles tempprofiles(const Mergedmesh& mesh);

// The initial temperatures that every deck gathers the same way: the part's
// temperature on its nodes, then the nodes' own (nodal conditions of kind
// 4); by merged number (entry m - 1) its first node's, or when that is 0
// the first nonzero one of its later nodes; the merged numbers in the order
// of their first nodes. Both empty when no temperature is nonzero.
struct Inittemps {
  std::vector<double> t;
  std::vector<hxint> order;
};
Inittemps inittemps(const Mergedmesh& mesh);

// The boundary temperatures (nodal conditions of kind 3) as every deck
// writes them: by load curve from 1 up (a curve below 1 never), a node
// once a curve (a second record warned of and left out), a curve above the
// load curves warned of and still written; merged numbers, the records on
// nodes not in the deck left out with a count.
struct Bndtemp {
  hxint node, curve;
  double value;
};
std::vector<Bndtemp> bndtemps(const Mergedmesh& mesh);

}  // namespace hx
