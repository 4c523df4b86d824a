// Part options: material, shell thickness, the global and local repeat lists
// that replicate a part, initial velocity and rotation, temperature, local
// transformations and the tolerances of the merge.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr hxint repmax = 500;     // entries of a repeat list
inline constexpr hxint bnstolmax = 100;  // "bnstol" entries

struct Repopts {
  double zoning = 1.0;  // "res"; nothing else reads it
  hxint partmat = 0;    // material of the part being generated
  double thick = 0.0;   // shell thickness of the part being generated
  hxint grep[repmax] = {};  // global transformation numbers ("repe")
  hxint ngrep = 0;
  hxint lrep[repmax] = {};  // local transformation numbers ("lrep")
  hxint nlrep = 0;
  hxint csys = 0;  // coordinate system of the part: 0 Cartesian, 2 cylindrical, 3 spherical
  hxint velgiven = 0;
  hxint tempgiven = 0;
  // Increments per step of the global and local repeat positions
  // ("gmi", "gsii", "lmi", "lsii").
  hxint gmi = 0, gsii = 0, lmi = 0, lsii = 0;
  // Part-pair tolerances live in work arrays 212 and 213.
  hxint npairtol = 0;
  hxint pairtolcap = 0;
  // Node-set-pair tolerances ("bnstol").
  char bnsname1[bnstolmax][8] = {};
  char bnsname2[bnstolmax][8] = {};
  double bnstol[bnstolmax] = {};
  hxint bnsseq[bnstolmax] = {};
  hxint nbnstol = 0;
  hxint tolseq = 0;  // shared sequence counter of "ptol", "bptol" and "bnstol"
};
namespace part {
inline Repopts repopts;  // the mutable instance: part/ only
}
inline const Repopts& repopts = part::repopts;

// The initial-velocity state of the control phase ("velo", "rota"): every
// part made afterwards takes a copy of it, and the CFD step of the ABAQUS
// deck gives its velocity to the parts that have none of their own.
struct Partvel {
  hxint flag = 0;        // 1 once "velo" or "rota" has completed
  double value[9] = {};  // velocity; point on the axis; rotation vector
};
namespace part {
inline Partvel partvel;  // the mutable instance: part/ only
}
inline const Partvel& partvel = part::partvel;
// Words first .. first + n - 1 of the state's values (0 the x velocity, 3
// the point on the axis, 6 the rotation vector), the state then in force.
void setpartvel(int first, const double* v, int n);

// The part options the dispatcher resets for every part: the material (the
// default material), the coordinate system, the repeat lists and the
// thickness.
void partoptsstart(hxint partmat);
// The material of the part (of the copy being generated) and its coordinate
// system.
void setpartmat(hxint m);
void setpartcsys(hxint csys);
// The coordinate kind of the part's node arrays: 1 Cartesian, 2 cylindrical
// (r, theta in degrees, z), 3 spherical.
inline hxint partcoordkind() { return repopts.csys == 2 ? 2 : (repopts.csys == 3 ? 3 : 1); }
// A shell thickness given below 0 ("thic" of the part, "th" of a region):
// taken as given, as the commands take it, with a warning that names it.
void negthickwarn(double t);
// A velocity was given ("velo", "rota").
void setvelgiven();
// An increment per step of the repeat positions (&Repopts::gmi, gsii, lmi,
// lsii).
void setrepinc(hxint Repopts::*increment, hxint v);
// Room for the between-part pairs, 100 more at a time.
void pairtolroom();

// The tolerance stores, shared with the control phase's own "ptol",
// "bptol" and "bnstol"; each entry takes the next number of tolseq.
// Part n's tolerance, in its part records (grown to hold part n).
void parttolset(hxint n, double tol);
// The tolerance of the pair of parts a and b, in either order: the pair's
// entry is replaced, or one is appended.
void pairtolset(hxint a, hxint b, double tol);
// A node-set-pair tolerance; the caller has made sure that the table has
// room (nbnstol below bnstolmax).
void bnstolset(const char* name1, const char* name2, double tol);
// The commands "ptol", "bpto"/"bptol" and "bnstol" of the control and merge
// phases: the operands read (a failed read stores nothing), checked and
// stored. "ptol" asks for the tolerance with the phase's prompt; a part
// above the parts made so far grows the part table.
void parttolcmd(std::string_view prompt);
void pairtolcmd();
void bnstolcmd();

// Reads and stores the option named by the 8-character word in hand.
// status: 0 not an option (nothing read), 1 read and stored, 2 the input
// ended at an operand (what was read before stays), 3 an error was reported.
void readrepopts(const char* word, hxint& status);

// The per-run reset of the state of this file, the initial-velocity state
// with it (registered at start-up by part/hooks).
void partoptsreset();

}  // namespace hx
