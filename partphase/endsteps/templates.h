// The face templates of a part ("tmplt"): the faces the part phase saved
// under a template id number are copied into the template store, where the
// later parts that apply a template to a region find them by their id
// (tmpllookup of partphase/commands/regioncmds).
//   work array 164: a header of 10 words a template: its id, the offset of
//     its coordinates in work array 165, 2, 2, 0, 1, d (points along the
//     face's first direction), 1, c (along its second), and a word with
//     its first bit set;
//   work array 165: d c x values, then the y and the z values, point (a, b)
//     of the face at a + (b - 1) d, Cartesian (a cylindrical part's
//     converted).
// A face of constant i runs along j, then k; of constant j along i, then k;
// of constant k along i, then j.
#pragma once

#include "core/types.h"

namespace hx {

// Appends one template for each face template record (list 51) of the part,
// in record order, from the coordinates of the part of ni x nj x nk
// positions.
void tmpltarrays(hxint ni, hxint nj, hxint nk);

}  // namespace hx
