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

namespace hx {

void fluxbccards();
void convbccards();
void radbccards();
void inittempcards();
void bndtempcards();
void heatgencards();
void thermconstcards();
void thermvarcards();

}  // namespace hx
