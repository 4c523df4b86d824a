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

namespace hx {

struct Aleloadcounts {
  hxint curves = 0, forces = 0, pressures = 0, motions = 0;
};
// The number of the deck's own curve of the value 1 at every time, after
// the curves defined, for the base accelerations and angular velocities
// given no curve (grav gives none); 0 where none is.
hxint aleconstantcurve(const Mergedmesh& mesh);
Aleloadcounts aleloadcounts(const Mergedmesh& mesh);
void ale3dloads(const Mergedmesh& mesh, Deck& deck, const Aleloadcounts& n);

}  // namespace hx
