// The merge-phase spring command: see springcmd.h.
#include "merge/conditions/springcmd.h"

#include <string_view>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "partphase/commands/runflags.h"
#include "partphase/endsteps/pointmasses.h"

namespace hx {

namespace {

constexpr Wordcode<hxint> endflags[] = {
    {"dx1", 1}, {"dy1", 2}, {"dz1", 3}, {"rx1", 4}, {"ry1", 5},  {"rz1", 6},
    {"dx2", 7}, {"dy2", 8}, {"dz2", 9}, {"rx2", 10}, {"ry2", 11}, {"rz2", 12}};

// The row of the node numbered k in the merged mesh; 0 when there is none.
hxint noderow(hxint k) { return k <= parmget(parm::lastnode) ? mrgfirstrow(k) : 0; }

}  // namespace

void springcmd() {
  hxint s = 0;
  if (!readintin(" spring number:", s, 1, wakeyedmax(springrecwords), " error - spring number must be positive",
                 " error - spring number is too large"))
    return;
  const hxint base = springslot(s);
  auto put = [&](hxint w, hxint v) { wasetint(wa::springdamp, base + w, v); };
  auto putreal = [&](hxint w, double v) { wasetreal(wa::springdamp, base + w, v); };
  // The flags given before for this spring are kept; those of this command
  // are stored at its ";" only.
  hxint flags[2][6];
  octunpack6(flags[0], waint(wa::springdamp, base + 3));
  octunpack6(flags[1], waint(wa::springdamp, base + 6));
  putreal(8, 1.0);
  for (;;) {
    char w[8];
    if (readword(" spring option:", w) != Status::ok) return;
    const std::string_view o = trimmed(w, 8);
    if (o == "n1" || o == "n2" || o == "n3" || o == "n4") {
      hxint k = 0;
      if (!readintval(" node number:", k)) return;
      const hxint r = noderow(k);
      if (r == 0) return inputerrtext(" error - illegal node number");
      if (o == "n1" || o == "n2") {
        const hxint w0 = o == "n1" ? 1 : 4;
        put(w0, 1);
        put(w0 + 1, r);
      } else {
        // The orientation nodes go where the vector's first two
        // components go, as the numbers the deck's orientations read.
        putreal(o == "n3" ? 12 : 13, static_cast<double>(r));
      }
    } else if (o == "pm1") {
      // As at the second end: a point mass of number 0 or below is none.
      hxint m = 0;
      if (!readintval(" point mass number:", m)) return;
      if (m <= 0) return inputerrtext(" error - point mass number must be positive");
      put(1, 2);
      put(2, m);
    } else if (o == "pm2") {
      hxint m = 0;
      if (!readintval(" point mass number:", m)) return;
      if (m <= 0) return inputerrtext(" error - point mass number must be positive");
      put(4, 2);
      put(5, m);
    } else if (o == "amp") {
      double v = 0.0;
      if (!readrealval(" scale factor:", v)) return;
      putreal(8, v);
    } else if (const hxint f = wordcode(w, endflags); f != 0) {
      flags[(f - 1) / 6][(f - 1) % 6] = 1;
    } else if (o == "sddn") {
      hxint d = 0;
      if (!readintval(" spring material definition number:", d)) return;
      put(7, d);
      if (d < 1) return inputerrtext(" error - spring material number must be positive");
    } else if (o == "orop") {
      hxint v = 0;
      if (!readintval(" orientation option:", v)) return;
      if (v < 0 || v > 3) return inputerrtext(" error - illegal orientation option");
      put(9, v);
    } else if (o == "prflg") {
      hxint v = 0;
      if (!readintval(" print flag:", v)) return;
      if (v != 0 && v != 1) return inputerrtext(" error - illegal print option");
      put(10, v);
    } else if (o == "ofsi") {
      double v = 0.0;
      if (!readrealval(" initial offset:", v)) return;
      putreal(11, v);
    } else if (o == "xco" || o == "yco" || o == "zco") {
      static constexpr const char* prompts[3] = {" x-component:", " y-component:", " z-component:"};
      const int d = o[0] - 'x';
      double v = 0.0;
      if (!readrealval(prompts[d], v)) return;
      putreal(12 + d, v);
    } else if (o == ";") {
      hxint c1 = 0, c2 = 0;
      octpack6(flags[0], c1);
      octpack6(flags[1], c2);
      put(3, c1);
      put(6, c2);
      // The spring materials the ANSYS deck adds for it, as the spring
      // conditions of the parts ask: torsional for rotations, else
      // translational.
      bool rot = false;
      for (const auto& end : flags) rot = rot || end[3] != 0 || end[4] != 0 || end[5] != 0;
      setrunflag(rot ? &Runflags::rotspring : &Runflags::transspring, 1);
      for (const auto& end : flags)
        if (end[0] != 0 || end[1] != 0 || end[2] != 0) setrunflag(&Runflags::transspring, 1);
      return;
    } else {
      return inputerrtext(" error - illegal spring option");
    }
  }
}

}  // namespace hx
