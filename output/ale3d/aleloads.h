// The load sections of the ALE3D deck, after its shells: the load curves
// (and the deck's own constant curve),
// the concentrated nodal loads (one card for each component of a force or
// moment that is not 0), the pressure faces (kind -1, uniform over the face
// at its first corner's value, scaled by their arrival) and the prescribed
// velocities and accelerations (kind 2). Their counts are the cards each
// section writes, made before the control cards.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The load curves (deckcurves: every number to the highest defined or
// named by a nodal load, a pressure, a velocity or acceleration, a base
// motion or a thermal condition (a boundary temperature, heat generation,
// flux, convection or radiation), one not defined the ramp from (0, 0) to
// (1, 1), in the cards of a curve of points, with a warning;
// then the deck's own curve of the value 1 at every time for the base
// accelerations and angular velocities given no curve, grav giving none).
Deckcurves alecurves(const Mergedmesh& mesh);
struct Aleloadcounts {
  Deckcurves dc;
  hxint curves = 0, forces = 0, pressures = 0, motions = 0;
};
Aleloadcounts aleloadcounts(const Mergedmesh& mesh, const Deckcurves& dc);
void ale3dloads(const Mergedmesh& mesh, Deck& deck, const Aleloadcounts& n);

}  // namespace hx
