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

}  // namespace hx
