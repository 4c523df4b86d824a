// The contact pairs of the ABAQUS deck: for each sliding interface of an
// ABAQUS contact type its slave and master surfaces, the contact pair, its
// surface interaction and its contact controls.
#pragma once

#include <string>

#include "output/abaqus/abqdeck.h"

namespace hx {

// The names of interface n's contact cards: the slave node surface CPRN,
// the slave and master element surfaces CPRS and CPRM (n in four digits),
// the contact pair CPR (five digits) and the contact set CPS (five
// digits); a longer number keeps all its digits.
struct Abqcontactnames {
  std::string slavenodes, slave, master, pair, set;
};
Abqcontactnames abqcontactnames(hxint n);

// The contact cards of every interface of types 200 to 203 ("nts", "sts",
// "ntse", "stse"; 3 is written as 203 and 5 as 202, without options), in
// interface order: the node-based slave surface of the node-to-surface
// types (the interface's slave nodes), the element-based surfaces of the
// segments (solid faces by their ABAQUS labels, shell sides SPOS and SNEG),
// "*CONTACT PAIR", "*SURFACE INTERACTION" and, once a contact control was
// given, "*CONTACT CONTROLS".
void abqcontact(const Abqdeck& d);

}  // namespace hx
