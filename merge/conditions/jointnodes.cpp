// The joint nodes of the merge phase: see jointnodes.h.
#include "merge/conditions/jointnodes.h"

#include <string>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/jointdefs.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// The refusal text below spells this limit out as 16, so the two have to change together.
constexpr hxint slotsused = 16;  // the local nodes of a joint

}  // namespace

// Every early return hands back made as false, and so does the choice of an existing node, whose
// slot is filled here. The caller therefore has work to do only when made is true.
Jointnode jointnodecmd() {
  Jointnode out;
  hxint j = 0;
  if (!readintval(" joint definition number:", j)) return out;
  if (j < 1 || j > jointcount) {
    inputerrtext(" error - joint number must be between 1 and " + fmti(jointcount, 5));
    return out;
  }
  // An undefined joint is only warned of, and its slot can still be filled.
  if (!jointdefined(j)) putmsgtext(" warning - joint number " + fmti(j, 4) + " is not defined");
  hxint l = 0;
  if (!readintval(" joint local node number:", l)) return out;
  if (l < 1 || l > slotsused) {
    inputerrtext(" error - joint local node number must be between 1 and 16");
    return out;
  }
  // A nonzero row means an existing node was chosen, and point means a new one. At most one of the
  // two is ever set.
  hxint row = 0;
  bool point = false;
  double p[3] = {0.0, 0.0, 0.0};
  hxint flags[6] = {0, 0, 0, 0, 0, 0};
  static constexpr Wordcode<hxint> forms[] = {{"p", 1},    {"poin", 1}, {"point", 1},    {"pt", 1},
                                              {"c", 2},    {"cy", 2},   {"cyli", 2},     {"cylindri", 2},
                                              {"s", 3},    {"sp", 3},   {"sphe", 3}};
  static constexpr Wordcode<hxint> dofs[] = {{"dx", 1}, {"dy", 2}, {"dz", 3}, {"rx", 4}, {"ry", 5}, {"rz", 6}};
  for (;;) {
    char w[8];
    if (readword(" joint option:", w) != Status::ok) return out;
    if (wordis(w, ";")) break;
    const hxint form = wordcode(w, forms);
    if (wordis(w, "n") || form != 0) {
      // One command takes one node. A second "n" or point form is refused before its numbers are
      // read, and the slot stays as it was.
      if (row != 0 || point) {
        inputerrtext(" error - node already selected");
        return out;
      }
    }
    if (wordis(w, "n")) {
      hxint m = 0;
      if (!readintval(" node number:", m)) return out;
      if (m < 1) {
        inputerrtext(" error - node number must be positive");
        return out;
      }
      if (m > parmget(parm::lastnode)) {
        inputerrtext(" error - node number is to large");
        return out;
      }
      // A number within the last node number may still have no row in the merged mesh; the 0
      // returned for it is refused too.
      row = mrgfirstrow(m);
      if (row == 0) {
        inputerrtext(" error - node number is to large");
        return out;
      }
    } else if (form != 0) {
      static constexpr std::string_view prompts[3][3] = {
          {" joint node x-coordinate:", " joint node y-coordinate:", " joint node z-coordinate:"},
          {" joint node radius:", " joint node angle:", " joint node z-coordinate:"},
          {" joint node radius:", " joint node theta angle:", " joint node phi angle:"}};
      const auto& q = prompts[form - 1];
      // The material number is read and not kept.
      double v[4];
      if (!readrealvals({q[0], q[1], q[2], " joint node material #:"}, v)) return out;
      for (int a = 0; a < 3; ++a) p[a] = v[a];
      // The point is made Cartesian at once, so a later "v" offset adds along x, y and z whichever
      // form gave the point.
      if (form == 2) pol2cartip(p[0], p[1]);
      if (form == 3) sph2cart1(p[0], p[1], p[2]);
      point = true;
    } else if (wordis(w, "v")) {
      // Offsets and flags belong to a new point only and must follow it; after "n", or before any
      // point, they are refused.
      if (!point) {
        inputerrtext(" error - illegal option for specified node type");
        return out;
      }
      double v[3];
      if (!readrealvals({" offset joint node x-coordinate:", " offset joint node y-coordinate:",
                         " offset joint node z-coordinate:"},
                        v))
        return out;
      // Offsets add up when "v" is repeated: point 1, 2, 3 with offsets 0.5, 0, 0 and 0, 1, 0 ends
      // at 1.5, 3, 3.
      for (int a = 0; a < 3; ++a) p[a] += v[a];
    } else if (const hxint d = wordcode(w, dofs); d != 0) {
      if (!point) {
        inputerrtext(" error - illegal option for specified node type");
        return out;
      }
      // "dx" and "rz" set the first and last flags, which pack to the code 1 + 32768 = 32769.
      flags[d - 1] = 1;
    } else {
      // An unknown word is reported and the loop goes on to the next option, where the other
      // errors end the command.
      inputerrtext(" error - illegal joint option " + std::string(w, 8));
    }
  }
  // Reached only through ";", so input that ends earlier changes no slot. With neither a node nor
  // a point chosen, nothing is stored.
  if (row != 0) {
    jointnodeput(j, l, row);
  } else if (point) {
    out.made = true;
    out.x = p[0];
    out.y = p[1];
    out.z = p[2];
    octpack6(flags, out.code);
    // A new node has no row yet, so its joint and slot go back with it, to be filled once the
    // caller has added the node.
    out.joint = j;
    out.slot = l;
  }
  return out;
}

}  // namespace hx
