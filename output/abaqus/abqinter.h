// The interface elements of the ABAQUS deck: each slave face of an
// interface of the interface-element kind joined to the master face that
// lies against it by an 8-node INTER4 element.
#pragma once

#include <span>
#include <string>

#include "output/abaqus/abqdeck.h"
#include "merge/mesh/ifacepair.h"

namespace hx {

// The element set of the interface elements of interface k: IF and k in
// five digits with leading zeros; a number of six digits or more keeps all
// its digits.
std::string abqifname(hxint k);

// One interface's elements: "*ELEMENT,TYPE=INTER4,ELSET=" and the set name
// with its trailing comma, a line per pair numbered on from the running
// element count (the pairs hold node indices), then, when one of the
// friction coefficient, the second coefficient, the decay coefficient and
// the shear stress limit was given, "*INTERFACE,ELSET=" and the set name
// with the friction card ("*FRICTION,ANISOTROPIC" with the second).
void abqinter4(Abqdeck& d, std::span<const Ifacepair> pairs, const std::string& set, double fric, double fric2,
               double decay, double limit);

// Every interface of the interface-element kind, in interface order: its
// faces gathered from the face records (master side and slave side, in
// file order), the warnings of an interface without one side or with
// unequal sides, the faces paired and written.
void abqinterfaces(Abqdeck& d);

}  // namespace hx
