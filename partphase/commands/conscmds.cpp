// The nodal constraint commands: see conscmds.h.
#include "partphase/commands/conscmds.h"

#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "partphase/commands/feathooks.h"
#include "partphase/loops/partloops.h"

namespace hx {

void readbcflags(hxint flags[6], hxint& setid, hxint& status) {
  for (int f = 0; f < 6; ++f) flags[f] = 3;
  setid = 0;
  // Starting at 1 lets the failed reads and the illegal flag value return without setting a
  // status. Only ";" sets 0 and only an unknown option sets 2.
  status = 1;
  static constexpr Wordcode<hxint> options[] = {{"dx", 1}, {"dy", 2}, {"dz", 3}, {"rx", 4},
                                                {"ry", 5}, {"rz", 6}, {"sid", 7}, {";", 8}};
  static constexpr const char* prompts[6] = {
      " 0 or 1 x-displacement flag:", " 0 or 1 y-displacement flag:", " 0 or 1 z-displacement flag:",
      " 0 or 1 x-rotation flag:",     " 0 or 1 y-rotation flag:",     " 0 or 1 z-rotation flag:"};
  for (;;) {
    char w[8];
    if (readword(" boundary constraint option or ; :", w) != Status::ok) return;
    const hxint o = wordcode(w, options);
    if (o == 8) {
      status = 0;
      return;
    }
    // The identifier is not a flag, so it must skip the 0 or 1 test below. When "sid" is repeated,
    // the last value stays.
    if (o == 7) {
      if (!readintval(" Set Id/Load Case #:", setid)) return;
      continue;
    }
    if (o == 0) {
      inputerrtext(" error - illegal boundary constraint option");
      status = 2;
      return;
    }
    // Codes 1 to 6 index the prompts and the flags alike, each less one: "ry" gives 5 and fills
    // flags[4]. A flag given twice keeps its last value.
    hxint v = 0;
    if (!readintval(prompts[o - 1], v)) return;
    if (v != 0 && v != 1) {
      inputerrtext(" error - illegal displacement of rotation flag");
      return;
    }
    flags[o - 1] = v;
  }
}

void pcbconst(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Consw::words, 30, s)) return;
  const bool local = wordin(c.word, {"lb", "lbi"});
  pbset(Consw::form, local ? 2 : 1);
  if (local) {
    hxint n = 0;
    if (!readintval(" system definition number:", n)) return;
    if (n <= 0) {
      inputerrtext(" error - illegal local coordimate system designator");
      return;
    }
    // A number above the count of defined systems is only warned about and is still stored; a
    // number below 1 is refused above.
    if (n > feathooks.lsyscount()) {
      putmsgtext(" warning - local coordinate system not defined");
      putmsgtext(" warning   use LSYS to define a local coordinate system");
    }
    pbset(Consw::lsys, n);
  }
  hxint flags[6], setid = 0, st = 0;
  readbcflags(flags, setid, st);
  if (st != 0) return;
  for (hxint f = 0; f < 6; ++f) pbset(Consw::flags + f, flags[f]);
  pbset(Consw::setid, setid);
  // An identifier of 0 counts as none given, so "sid" with 0 passes for the local form. A nonzero
  // one is refused before anything is stored.
  if (setid != 0 && local) {
    inputerrtext(" error - sid option is not available in this command");
    return;
  }
  pcstore(c, setid != 0 ? Plist::setcons : Plist::cons, Consw::words);
  c.status = 0;
}

namespace {

// True when a flow direction d (1..3) without a flow face lies along a
// direction in which the region is flat.
bool flowalongflat(hxint d, const hxint r[6]) { return d >= 1 && d <= 3 && r[d - 1] == r[d + 2]; }

}  // namespace

void pcsfb(Pcall& c) {
  c.status = 1;
  pcclear();
  // The flow face is optional and is read back further down, so it needs a value even when none is
  // given.
  pbset(Sfbw::flowface, 0);
  Pcsel s;
  if (!pcselect(c, Sfbw::words, 26, s)) return;
  char w[8];
  if (readword(" Mesh or Surface normal:", w) != Status::ok) return;
  if (wordin(w, {"m", "mesh"})) {
    pbset(Sfbw::normal, 1);
  } else if (wordin(w, {"s", "surface"})) {
    pbset(Sfbw::normal, 2);
  } else {
    inputerrtext(" error - illegal constraint type");
    return;
  }
  if (readword(" flow direction - None/I/J/K/Coordinates:", w) != Status::ok) return;
  static constexpr Wordcode<hxint> dirs[] = {{"n", 1},    {"none", 1},     {"i", 2}, {"j", 3},
                                             {"k", 4},    {"coor", 5},     {"coordina", 5}};
  // Taking one off makes "none" 0, the index directions 1 to 3 and the coordinates 4, while an
  // unknown word falls to -1. The word buffer has eight characters, hence the table's "coordina".
  const hxint dir = wordcode(w, dirs) - 1;
  if (dir < 0) {
    inputerrtext(" error - illegal flow direction");
    return;
  }
  pbset(Sfbw::flowdir, dir);
  if (dir == 4) {
    double v[3];
    if (!readrealvals({" x-component of flow vector:", " y-component of flow vector:",
                       " z-component of flow vector:"},
                      v))
      return;
    for (hxint d = 0; d < 3; ++d) pbset(Sfbw::flowvec + d, v[d]);
  }
  hxint kind = 0;
  // The token is peeked at because the face may be left out. Any word other than "i", "j" or "k"
  // stays in the input and is read below as a constraint.
  if (peekword(" flow face or constraint option:", w, kind) != Status::ok) return;
  if (kind == 3 && wordin(w, {"i", "j", "k"})) {
    if (readword(" flow face:", w) != Status::ok) return;
    pbset(Sfbw::flowface, wordis(w, "i") ? 1 : (wordis(w, "j") ? 2 : 3));
  }
  const hxint face = pb(Sfbw::flowface);
  // With a flow face given, only the same index direction is refused: direction "j" with face "j"
  // fails, and "j" with face "k" passes. Without a face, the shape of the region decides.
  bool differs = !(dir >= 1 && dir <= 3 && dir == face);
  if (differs && face == 0) {
    // Every region of the command is tested: a progression's own regions.
    if (c.form == 0) {
      differs = !flowalongflat(dir, idxtab.regin);
    } else {
      std::vector<Progregion> regions;
      progregions(regions);
      // One region that is flat along the flow direction is enough to refuse the whole command.
      for (const Progregion& r : regions)
        if (flowalongflat(dir, r.box)) differs = false;
    }
  }
  if (!differs) {
    inputerrtext(" error - flow direction must differ from the normal");
    return;
  }
  if (dir == 0) {
    // Without a flow direction the six flags start at 0, not at the 3 that readbcflags uses for
    // "not given". "Normal" then sets the third flag, and "tangent" the first two.
    for (hxint f = 0; f < 6; ++f) pbset(Sfbw::flags + f, 0);
    if (readword(" Normal or Tangent plane constraint:", w) != Status::ok) return;
    if (wordin(w, {"n", "normal"})) {
      pbset(Sfbw::flags + 2, 1);
    } else if (wordin(w, {"t", "tangent"})) {
      pbset(Sfbw::flags, 1);
      pbset(Sfbw::flags + 1, 1);
    } else {
      inputerrtext(" error - illegal constraint");
      return;
    }
  } else {
    hxint flags[6], setid = 0, st = 0;
    readbcflags(flags, setid, st);
    if (st != 0) return;
    for (hxint f = 0; f < 6; ++f) pbset(Sfbw::flags + f, flags[f]);
  }
  pcorpt(Sfbw::orptmode, Sfbw::orptpoint, true);
  pcstore(c, Plist::sfb, Sfbw::words);
  // The shared flag is raised only after the record is stored, and only when a flow direction was
  // given.
  if (dir != 0) partphase::partflags.sfbflow = 1;
  c.status = 0;
}

}  // namespace hx
