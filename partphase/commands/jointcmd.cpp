// The joint command: see jointcmd.h.
#include "partphase/commands/jointcmd.h"

#include <string>

#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/commands/feathooks.h"

namespace hx {

namespace {

// The highest joint number that the command accepts; the error message is built from it as well.
constexpr hxint jointmax = 300;

// A free point in the coordinates of its form, its material, converted to
// Cartesian coordinates; false after an abort.
bool freepoint(const char* form) {
  // The option word itself picks the coordinate form. Words hold at most 8 characters, which is
  // why the long spelling ends at "cylindri".
  const bool cyl = wordin(form, {"c", "cy", "cyli", "cylindri"});
  const bool sph = wordin(form, {"s", "sp", "sphe"});
  const char* prompts[3] = {" joint node x-coordinate:", " joint node y-coordinate:",
                            " joint node z-coordinate:"};
  if (cyl) prompts[0] = " joint node radius:", prompts[1] = " joint node angle:";
  if (sph)
    prompts[0] = " joint node radius:", prompts[1] = " joint node theta angle:",
    prompts[2] = " joint node phi angle:";
  double p[3];
  if (!readrealvals({prompts[0], prompts[1], prompts[2]}, p)) return false;
  // The material goes straight into the record while the coordinates wait in p, so the point words
  // receive only converted, Cartesian values.
  if (!pcint(" joint node material #:", Jointw::mat)) return false;
  if (cyl) pol2cartip(p[0], p[1]);
  if (sph) sph2cart1(p[0], p[1], p[2]);
  for (hxint d = 0; d < 3; ++d) pbset(Jointw::point + d, p[d]);
  // Set last, after every prompt has been answered; the option loop reads this flag to refuse a
  // second node and to allow offsets and degrees of freedom.
  pbset(Jointw::pointgiven, 1);
  return true;
}

// The node of the part by its reduced indices; false after an abort or a
// refusal.
bool partnode() {
  static constexpr const char* prompts[3] = {" i-index of node:", " j-index of node:",
                                             " k-index of node:"};
  for (int d = 0; d < 3; ++d) {
    hxint r = 0;
    if (!readintval(prompts[d], r)) return false;
    // The index is a partition number, checked against the number of partitions in its own
    // direction, not a full mesh index.
    const hxint n = idxtab.nred[d];
    if (r < 1 || r > n) {
      inputerrtext(std::string(" error - ").append(fmti(r, 8)).append(" not between 1 and ").append(fmti(n, 8)));
      return false;
    }
    // An entry of 0 in the reduced list separates groups of partitions and has no mesh index, so
    // no node can be attached there.
    if (idxtab.red[d][r - 1] == 0) {
      inputerrtext(" error - illegal index in joint command");
      return false;
    }
    pbset(Jointw::node + d, r);
  }
  pbset(Jointw::nodegiven, 1);
  return true;
}

}  // namespace

// Fills one record from the joint number, the local node and then options in free order, until ";"
// stores it. An aborted read or a refused node ends the command with status 1 and stores nothing.
void pcjoint(Pcall& c) {
  c.status = 1;
  // The words of the record are numbered from 1, so the loop includes the last one. Clearing them
  // matters because the two "given" flags are read back from the record in the option loop.
  for (hxint w = 1; w <= Jointw::words; ++w) pbset(Iword{w}, 0);
  pbset(Jointw::mat, 1);
  pbset(Jointw::inc, 1);
  // Kept outside the option loop, so that the degrees of freedom named by separate options add up.
  hxint flags[6] = {};
  hxint n = 0;
  if (!readintval(" joint definition number:", n)) return;
  if (n < 1 || n > jointmax) {
    inputerrtext(" error - joint number must be between 1 and " + fmti(jointmax, 5));
    return;
  }
  // Only a warning: the record is still made for a joint that has no definition at this moment.
  if (!feathooks.jointdefined(n)) putmsgtext(" warning - joint number " + fmti(n, 4) + " is not defined");
  pbset(Jointw::joint, n);
  hxint local = 0;
  if (!readintval(" joint local node number:", local)) return;
  if (local < 1 || local > 16) {
    inputerrtext(std::string(" error - joint local node number must be ").append("between 1 and 16"));
    return;
  }
  pbset(Jointw::local, local);
  static constexpr Wordcode<hxint> dofs[] = {{"dx", 1}, {"dy", 2}, {"dz", 3},
                                             {"rx", 4}, {"ry", 5}, {"rz", 6}};
  for (;;) {
    char w[8];
    if (readword(" joint option:", w) != Status::ok) return;
    // Worked out again for each option from the record, so one command can name one node only,
    // whether it is a free point or a node of the part.
    const bool given = pb(Jointw::pointgiven) == 1 || pb(Jointw::nodegiven) == 1;
    const bool point = wordin(w, {"p", "poin", "point", "pt"}) ||
                       wordin(w, {"c", "cy", "cyli", "cylindri"}) || wordin(w, {"s", "sp", "sphe"});
    if (wordis(w, "n") || point) {
      if (given) {
        inputerrtext(" error - node already selected");
        return;
      }
      if (!(point ? freepoint(w) : partnode())) return;
    } else if (wordis(w, "v") || wordcode(w, dofs) != 0) {
      // Offsets and degrees of freedom belong to a free point and must follow it. For a node of
      // the part, or before any node is given, they end the command.
      if (pb(Jointw::pointgiven) != 1) {
        inputerrtext(" error - illegal option for specified node type");
        return;
      }
      if (wordis(w, "v")) {
        double o[3];
        if (!readrealvals({" offset joint node x-coordinate:", " offset joint node y-coordinate:",
                           " offset joint node z-coordinate:"},
                          o))
          return;
        // The stored point is already Cartesian, so the offset is too, whatever form the point was
        // given in. Repeated offsets add up: (1, 0, 0) with (0, 0, 2) given twice ends at (1, 0,
        // 4).
        for (hxint d = 0; d < 3; ++d) pbset(Jointw::point + d, pb(Jointw::point + d) + o[d]);
      } else {
        // The code is packed anew from all six flags each time. After "dx" and then "rz" the first
        // and last flags are set, and the stored code covers both.
        flags[wordcode(w, dofs) - 1] = 1;
        hxint code = 0;
        octpack6(flags, code);
        pbset(Jointw::dof, code);
      }
    } else if (wordis(w, "inc")) {
      if (!pcint(" joint increment:", Jointw::inc)) return;
    } else if (wordis(w, "minc")) {
      if (!pcint(" material increment:", Jointw::minc)) return;
    } else if (wordis(w, "llinc")) {
      if (!pcint(" joint node # local repl. increment:", Jointw::llinc)) return;
    } else if (wordis(w, "glinc")) {
      if (!pcint(" joint node # global repl. increment:", Jointw::glinc)) return;
    } else if (wordis(w, ";")) {
      // The record carries no region, so the region form is set to none before it is added to the
      // list.
      precregion(Regform::none);
      precadd(Plist::joints, Jointw::words);
      c.status = 0;
      return;
    } else {
      // Reported; the option loop goes on with the next option.
      inputerrtext(std::string(" error - illegal joint option ").append(w, 8));
    }
  }
}

}  // namespace hx
