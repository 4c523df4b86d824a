// The nodal condition commands of the part phase (`pcspdp`): prescribed
// loads and motions by a load curve, an amplitude and a direction ("fc",
// "fd", "fv", "acc" and their cylindrical and spherical forms, "ft", "frb"),
// angles of rotation ("fa"), temperatures ("te", "tm"), heat, flow, current
// and flux ("hfl"), moments ("mom"), velocities and displacements ("ve",
// "dis"), electrostatic and magnetic potentials ("v", "mp"), stone walls
// ("sw"), failure strains ("fn"), spring-and-damper attachments ("spdp")
// and a nodal material ("nmt"); one 18-word record of list 9 per region,
// with the condition's kind code.
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcspdp(Pcall& c);  // form 1: the words with "i" appended

}  // namespace hx
