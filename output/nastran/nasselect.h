// The sets of the bulk data that the case control of a NASTRAN deck (or an
// NE/NASTRAN one) selects, found before the case control is written: the
// single-point constraint sets (the SPC cards of enforced motions, the SPC1
// cards of the constraints given a set number), the multipoint constraint
// sets (one for each freedom of "mpc" and of a joint, and each "mpce"), the
// initial conditions and the beam deformations. Several sets of a kind are
// combined under an SPCADD or MPCADD of a SID that no set of the kind takes;
// the case control takes one set of initial conditions and one of DEFORM
// cards, the others are named. Each load set (the SID of the FORCE, MOMENT,
// PLOAD4, SPCD and GRAV cards) is the LOAD= of a subcase, and the
// temperatures' set the TEMP(LOAD)= above them.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/nastran/nasdeck.h"

namespace hx {

// A subcase of the case control: its LOAD= set and the kind its subtitle
// names.
struct Nassubcase {
  hxint set = 0;
  const char* kind = "";
};

// What a deck of the family writes that its selections depend on: the
// enforced motions as SPCD cards (NE/NASTRAN; else SPC cards of the value),
// the PLOAD4 cards of the face-set pressures, the sets of the TEMP and
// TEMPD cards and those of the DEFORM cards.
struct Nasloadform {
  bool spcd = false;
  bool facesets = false;
  std::vector<hxint> tempsets;
  std::vector<hxint> deformsets;  // the sets of the DEFORM cards, ascending
};

struct Nasselect {
  hxint spc = 0;               // the set of SPC=, 0 none
  std::vector<hxint> spcsets;  // the sets an SPCADD of SID spc combines (more than one)
  hxint mpc = 0;               // the set of MPC=, 0 none
  std::vector<hxint> mpcsets;  // the sets an MPCADD of SID mpc combines (more than one)
  hxint ic = 0;                // the set of IC=, 0 none
  std::vector<hxint> icsets;   // every set of TIC cards, ascending
  hxint temp = 0;              // the set of TEMP(LOAD)=, 0 none
  std::vector<hxint> tempsets; // every set of TEMP and TEMPD cards, ascending
  hxint deform = 0;            // the set of DEFORM=, 0 none
  std::vector<hxint> deformsets;  // every set of DEFORM cards, ascending
  std::vector<Nassubcase> subcases;
};

// The selections of the deck d will write; sidbase the first base of the
// SPC1 writer's own set numbers (nastspc1).
Nasselect nasselect(const Nasdeck& d, hxint sidbase, const Nasloadform& form);
// The case-control lines "SPC=", "MPC=", "IC=", "TEMP(LOAD)=" and "DEFORM=" of the
// selections, then the subcases: those of the force sets, ascending, then
// of the pressure sets, then of the sets of the other loads that neither
// holds (the moments, the face sets' pressures, the enforced motions'
// SPCD, the gravity loads; the subcases of one set's forces and pressures
// both kept).
void nasselectcase(const Nasselect& s);
// The bulk data's SPCADD and MPCADD cards that combine the selected sets,
// and the warnings naming the sets of initial conditions, temperatures and
// beam deformations that no IC=, TEMP(LOAD)= or DEFORM= selects.
void nasselectcards(const Nasselect& s);

}  // namespace hx
