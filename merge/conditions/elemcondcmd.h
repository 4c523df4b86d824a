// Conditions on elements given at " merge>", kept as nodal-condition
// records whose first word is an element number (its place among the real
// elements of its file, from 1): "deform" a prescribed deformation of a
// 2-node beam or of every 2-node beam of an element set (kind 53, the set
// id and the deformation), "epb" the element print blocks of the beams,
// shells and bricks of an element set (kinds 12, 13, 14 with the element's
// material), "vvhg" a volumetric heat generation whose value an expression
// in x, y, z gives at the centroid of every shell and brick of an element
// set (kind 21 with its load curve; word 9 minus the number of a shell,
// the number of a brick).
//
// Every operand is read before a record is written, so an error or the
// end of input at any prompt writes nothing.
#pragma once

namespace hx {

// "deform": " type selection:" ("beam" and a beam number, or "eset" and a
// set name), the set id, the deformation.
void deformcmd();

// "epb": " type of element specification:" ("set" or "s"), the set name.
void epbcmd();

// "vvhg": the specification and set name as "epb", the load curve, the
// expression.
void vhgcmd();

}  // namespace hx
