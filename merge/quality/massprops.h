// Mass properties of the merged mesh: the nodal (lumped) masses of the
// elements, and "tmass"/"tmas" (the whole model), "pmass"/"pmas" (the parts
// shown), "refp" (the whole model without a heading) and "centroid"/"cent"
// (the centre of mass alone): mass, volume, centre of mass, kinetic energy
// and momentum of the parts' initial velocities, and the moments and
// products of inertia about the centre of mass or the reference point of
// "refe". Densities come from the material records of the output code,
// 1 where the code keeps none. Also the table of "mass" and the densities
// from the total masses asked per material.
#pragma once

#include <cmath>
#include <vector>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The density of material m under the current output code: its density
// word where the code keeps one and it is above 0, else 1; a material not
// defined is warned of (" warning - MATERIAL m not defined").
double matdensity(hxint m);
// Stores density rho in material m's density word; a material not defined
// or a code that keeps no density is warned of.
void setmatdensity(hxint m, double rho);

// The nodal masses of the rows 1..N of the merged node table (index r - 1)
// and the volume of each part (index p - 1).
struct Lumpedmass {
  std::vector<double> node;
  std::vector<double> partvolume;
};
Lumpedmass lumpmass();

// "tmass", "tmas", "pmass", "pmas", "refp", "centroid", "cent".
void masspropcmd(Wordview word);

// "mass": the table of volume, mass and centre of mass by part and
// material in the order the pairs are met, with the sums of every part and
// material of two rows or more and of the whole model; its volume is the
// model volume that the expression word mass gives. Every element kind is
// in it: a shell by the solid that stands for it (an 8-node one with
// straight edges), a beam by its areas along its segments.
void masscmd();

// The densities from the total masses asked per material (work array
// mattotmass, 4 reals a request: material, total mass, volume so far,
// pending 1.0 or done 0.0): mode 1 starts every request afresh, mode 2 the
// pending ones; each pending request's material gets total mass / volume,
// the volume of its 4-node shells, 8-node bricks and 2-node beams (the
// other kinds add none).
void massbymat(hxint mode);
// Whether the elements of a total mass's material gave it no volume to
// take a density of (at most 3.16e-18 of the mass).
inline bool tmmvolumeless(double total, double volume) { return std::fabs(volume) <= std::fabs(total) * 3.16e-18; }

// The densities of the requests done, again into the definitions that the
// decks of the code in force read: a material command since (which made
// the density again), or a code chosen since whose decks read another
// slot or word, leaves the deck the density of its total mass. Nothing is
// said: massbymat said each.
void tmmdensities();

}  // namespace hx
