// The point-like entities of the shaded "view" picture of the merge phase:
// a three-axis cross at each shown SPH and DEM particle (each drawn centre
// then written into the depth buffer), the ordinal numbers of the visible
// particles of one kind, and the constraint equations as doubled segments
// from the dependent node to the others, the dependent nodes marked by
// three nested diamonds.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"

namespace hx {

// The crosses of the particles whose kind's switches are both on, in
// colour 47: each arm (SPH 0.1 mass^(1/3), 0.01 for a mass that is not
// positive; DEM its radius times the token scale) projected from the model
// point, drawn where the depth buffer at the centre holds no nearer value.
void vwparticles(const Vwitemctx& x);
// Display-list kind 94 (SPH) or 98 (DEM): the ordinal number among all the
// records of that kind of each particle of a shown material and part
// whose centre the depth buffer shows, placed through the label map.
void vwparticlelabels(const Vwitemctx& x, hxint kind);
// The constraint-equation pairs of work array 86 (merged numbers) whose
// box meets the raster, one end in front of the depth limit, and the depth
// buffer at the first end no nearer than it + 1: two segments half a pixel
// either side of the line in the marker class's colour; up to 5000
// distinct first ends then get diamonds of sizes 3, 4, 5 (times the token
// scale) in colours 64, 60, 64 in front of the scene.
void vwmpce(const Vwitemctx& x);

}  // namespace hx
