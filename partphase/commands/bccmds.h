// The boundary-condition commands of the part phase: `seqfl` reads the
// conditions on faces, edges and nodes of a region (pressures, sliding
// interfaces, fluxes, convection and radiation, bulk fluids, radiation
// enclosures, electric flux, non-reflecting and symmetry boundaries,
// interface save segments, boundary velocities, "ol" and "il", and the
// FLUENT, STAR-CD and KIVA boundary conditions), one 22-word record of list
// 16 per region with the condition's kind code; `pckiva3bc` reads the
// KIVA-3 conditions ("kiva3bc": list 16, 9 or 7 by its option).
#pragma once

#include "core/textfmt.h"
#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

// The boundary types of "fbc" and "starbc" and the face types of "kivabc",
// shared with the merge phase's face conditions.
inline constexpr Wordcode<hxint> fbctypes[] = {
    {"interior", 2}, {"wall", 3},       {"pr_inlet", 4}, {"inlet_ve", 41}, {"intake_f", 42},
    {"pr_outle", 5}, {"exhaust_", 51},  {"outlet_v", 52}, {"mass_flo", 20}, {"interfac", 24},
    {"symmetry", 7}, {"per_shad", 8},   {"pr_far_f", 9}, {"velocity", 10}, {"periodic", 12},
    {"fan", 14},     {"porous_j", 141}, {"radiator", 142}, {"outflow", 36}, {"axis", 37}};
inline constexpr Wordcode<hxint> startypes[] = {
    {"inlet", 1},     {"outlet", 2},    {"symplane", 3},  {"wall", 4},      {"cyclic", 5},
    {"stagnati", 6},  {"pressure", 7},  {"baffle", 8},    {"freestre", 9},  {"transien", 10},
    {"attach", 11},   {"radiatio", 12}, {"degas", 13},    {"riemann", 14},  {"internal", 15},
    {"npressur", 16}, {"nrstagna", 17}};
inline constexpr Wordcode<hxint> kivatypes[] = {
    {"moving", 1},   {"movingb1", 2}, {"movingt1", 3}, {"movingb2", 4}, {"movingt2", 5},
    {"movingb3", 6}, {"movingt3", 7}, {"movingb4", 8}, {"movingt4", 9}, {"solid", 10},
    {"solidh", 11},  {"axis", 12},    {"fluid", 13},   {"inflow", 16},  {"outflow", 17},
    {"presin", 18},  {"presout", 19}};

// The face type of a KIVA user-defined type t: 19 + its entry in the
// run's table, t added when it is new; 0 when the table's five entries are
// taken.
hxint kivauserdef(double t);
// The zone name of "fbc" (" zone name or number:": a word is the name, a
// number leaves it blank), its first 8 characters packed; false after an
// abort.
bool readzonename(hxint& packed);

void seqfl(Pcall& c);      // the conditions; form 1 their "i" words
void pckiva3bc(Pcall& c);  // "kiva3bc" (form 0), "kiva3bci" (form 1)

}  // namespace hx
