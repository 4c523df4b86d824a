// The history part of the ABAQUS deck: one block per defined step, its step
// line, restart line and procedure card, the loads and boundary conditions
// of its load cases, its output requests and "*END STEP".
#pragma once

#include <vector>

#include "output/abaqus/abqdeck.h"
#include "output/abaqus/abqsets.h"

namespace hx {

struct Abqfield;

// The steps, each stress step with the temperature field f, their nodal
// cards on the sets of the nodal-condition table: a transformed motion
// (abqtransformed) on local freedom 1, any other on the global freedoms its
// values name, the oblique ones among them said in one warning.
void abqsteps(const Abqdeck& d, const Abqfield& f, const std::vector<Abqnodal>& table,
              const std::vector<char>& transformed);

// Whether a step of procedure code p solves for temperatures: heat
// transfer, coupled temperature-displacement and fluid dynamics, whose
// prescribed temperatures are boundary conditions on freedom 11. Every
// other step is a stress analysis, which has no freedom 11: its nodal
// temperatures are the field its *TEMPERATURE cards give.
bool abqheatstep(hxint p);
// Whether a step of the deck is a stress step.
bool abqstressstep(const Abqdeck& d);

// Whether a step is a heat step, or lists a load case of nodal temperatures
// that the model holds: it then needs the model's initial temperatures
// (those of "*INITIAL CONDITIONS"): CalculiX refuses a heat step without
// them, and a stress step's "*TEMPERATURE" cards are read against them.
bool abqsteptemps(const Abqdeck& d);

}  // namespace hx
