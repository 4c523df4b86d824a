// The projection commands of the part phase: see projcmds.h.
#include "partphase/commands/projcmds.h"

#include <string>
#include <string_view>

#include "core/textfmt.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "part/regions.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

// Each kind is one constructor case of sfconstruct, and several keywords may share it. The
// numbered planes and cylinders differ by the variant number passed to the same constructor.
enum class Sfkind {
  parab, rev2d, cyl2d, sphere, ellips, plane1, plane2, plane3, plane4, defined, cyl1, cyl2, cyl3,
  cyl4, cone, torus, plane3pt, iplane, plane2pt, sd
};

struct Sfkeyword {
  std::string_view word;
  Sfkind kind;
};

// The surface type keywords of the projection commands, in the order of
// comparison.
constexpr Sfkeyword sfkeywords[] = {
    {"pr", Sfkind::parab},      {"cr", Sfkind::rev2d},      {"crx", Sfkind::rev2d},
    {"cry", Sfkind::rev2d},     {"crz", Sfkind::rev2d},     {"cp", Sfkind::cyl2d},
    {"sp", Sfkind::sphere},     {"sphe", Sfkind::sphere},   {"er", Sfkind::ellips},
    {"plan", Sfkind::plane1},   {"plane", Sfkind::plane1},  {"xyplan", Sfkind::plane2},
    {"yxplan", Sfkind::plane2}, {"yzplan", Sfkind::plane3}, {"zyplan", Sfkind::plane3},
    {"xzplan", Sfkind::plane4}, {"zxplan", Sfkind::plane4}, {"sds", Sfkind::defined},
    {"cy", Sfkind::cyl1},       {"cyli", Sfkind::cyl1},     {"xcy", Sfkind::cyl2},
    {"ycy", Sfkind::cyl3},      {"zcy", Sfkind::cyl4},      {"cone", Sfkind::cone},
    {"cn2p", Sfkind::cone},     {"ts", Sfkind::torus},      {"toru", Sfkind::torus},
    {"pl3", Sfkind::plane3pt},  {"pl3o", Sfkind::plane3pt}, {"iplan", Sfkind::iplane},
    {"pl2", Sfkind::plane2pt},  {"sd", Sfkind::sd},
};

// The result points into the constant table, so it stays valid. Null is not yet an error here:
// pcsf reports it, while pcmsurf first tries its progressive keywords.
const Sfkeyword* sfkeyword(const char* w) {
  for (const Sfkeyword& k : sfkeywords)
    if (wordis(w, k.word)) return &k;
  return nullptr;
}

// Runs the constructor of the keyword into e; number receives the surface
// of "sd" (else 0). The constructor's status (0 made).
hxint sfconstruct(const Sfkeyword& k, const char* w, Srfentry& e, hxint& number) {
  hxint off = -1;
  // Cleared before the switch, so that a failed load or any keyword other than "sd" leaves 0.
  number = 0;
  switch (k.kind) {
    case Sfkind::parab: return srfparab(off, 0, e);
    // The word goes along where keywords of one kind must be told apart by the constructor, as
    // with "cr", "crx", "cry" and "crz".
    case Sfkind::rev2d: return srfrev2d(w, off, 0, e);
    case Sfkind::cyl2d: return srfcyl2d(off, 0, e);
    case Sfkind::sphere: return srfsphere(off, 0, e);
    case Sfkind::ellips: return srfellips(off, 0, e);
    case Sfkind::plane1: return srfplane(off, 0, 1, e);
    case Sfkind::plane2: return srfplane(off, 0, 2, e);
    case Sfkind::plane3: return srfplane(off, 0, 3, e);
    case Sfkind::plane4: return srfplane(off, 0, 4, e);
    case Sfkind::cyl1: return srfcyl(off, 0, 1, e);
    case Sfkind::cyl2: return srfcyl(off, 0, 2, e);
    case Sfkind::cyl3: return srfcyl(off, 0, 3, e);
    case Sfkind::cyl4: return srfcyl(off, 0, 4, e);
    case Sfkind::cone: return srfcone(w, off, 0, e);
    case Sfkind::torus: return srftorus(off, 0, e);
    case Sfkind::plane3pt: return srfplane3(w, off, 0, e);
    case Sfkind::iplane: return srfiplane(off, 0, e);
    case Sfkind::plane2pt: return srfplane2(off, 0, e);
    // "sds" loads its surface just as "sd" does but leaves number at 0, so the record carries the
    // type and parameters without a surface number.
    case Sfkind::defined: {
      hxint n = 0;
      return srfload(n, e);
    }
    case Sfkind::sd: {
      hxint n = 0;
      const hxint st = srfload(n, e);
      if (st == 0) number = n;
      return st;
    }
  }
  return 1;
}

// The surface words of the record buffer: the type, the parameters, the
// "sd" number; not a patch.
void putsurface(const Srfentry& e, hxint number) {
  // Every surface word is written, zeros included, so a record cannot inherit a type, number or
  // patch word from the command before.
  pbset(Sfw::type, e.type);
  for (hxint k = 0; k < srfparmwords; ++k) pbset(Sfw::desc + k, e.p[k]);
  pbset(Sfw::sd, number);
  pbset(Sfw::patch, 0);
  pbset(Sfw::spare, 0);
}

// Called before the selection is read, so a command that stops early leaves no surface of its
// predecessor in the buffer.
void clearsurface() { putsurface(Srfentry{}, 0); }

void unknowntype(const char* w) {
  inputerrtext(" error - unknown surface type: " + std::string(trimmed(w, 4)));
}

// The region or the progression of a projection command; false when it
// was not read or cannot be projected (status set).
bool projselection(Pcall& c, hxint threshold) {
  hxint p = 0, e = 0, f = 0, v = 0;
  if (c.form == 0) {
    if (!pcregion(c)) return false;
    regiontype(idxtab.regin, p, e, f, v);
  } else {
    if (!pcprogression(c, Sfw::words, threshold)) return false;
    progkind(p, e, f, v);
  }
  // A point, edge or face will do, but a selection that contains a volume is refused, even if it
  // has faces too. pcmsurf makes its own test and refuses points instead.
  if ((p == 0 && e == 0 && f == 0) || v != 0) {
    inputerrtext(" error - selection cannot be projected to a surface");
    c.status = 1;
    return false;
  }
  return true;
}

// These are the types that pcssf accepts, either for the surface itself or for each member of a
// composite.
bool polygontype(hxint t) { return t == 21 || t == 61 || t == 62; }

}  // namespace

// The status tells how far the command got: 1 while the selection is read, 2 from there until a
// surface is made, 3 for an unknown keyword, 0 once recorded. A constructor's own failure code is
// dropped and 2 is returned.
void pcsf(Pcall& c) {
  c.status = 1;
  clearsurface();
  if (!projselection(c, 15)) return;
  c.status = 2;
  char w[8];
  if (readword(" surface type:", w) != Status::ok) return;
  const Sfkeyword* k = sfkeyword(w);
  if (k == nullptr) {
    unknowntype(w);
    c.status = 3;
    return;
  }
  Srfentry e;
  hxint number = 0;
  if (sfconstruct(*k, w, e, number) != 0) return;
  putsurface(e, number);
  if (c.form == 0) {
    pbsetregion(idxtab.regin);
    pcrecord(Plist::surfproj, Sfw::words);
  } else {
    pcrecordprog(Plist::surfproj, Sfw::words);
  }
  c.status = 0;
}

// The surface is loaded by number, without a type keyword, and the command is stored twice: in the
// surface projection list and in the shell projection list, the second with its own record length.
// A failed load passes its status on to the caller.
void pcssf(Pcall& c) {
  c.status = 1;
  clearsurface();
  if (!projselection(c, 8)) return;
  Srfentry e;
  hxint n = 0;
  const hxint st = srfload(n, e);
  if (st != 0) {
    c.status = st;
    return;
  }
  bool legal = polygontype(e.type);
  if (e.type == stype::composite) {
    // A composite needs at least one member, and all of them must be of an accepted type. The loop
    // ends at the first that is not, so members of types 21, 61 and 21 pass while one different
    // member refuses the whole surface.
    legal = srfmembercount(e) >= 1;
    for (hxint m = 1; m <= srfmembercount(e) && legal; ++m)
      legal = polygontype(srftype(srfmember(e, m)));
  }
  if (!legal) {
    inputerrtext(" error - illegal surface type for SSF or SSFI command");
    return;
  }
  putsurface(e, 0);
  if (c.form == 0) {
    pbsetregion(idxtab.regin);
    pcrecord(Plist::surfproj, Sfw::words);
    // The region is set again so that the second record starts from the same words 1-6 as the
    // first.
    pbsetregion(idxtab.regin);
    pcrecord(Plist::shellproj, Sfw::shellwords);
  } else {
    pcrecordprog(Plist::surfproj, Sfw::words);
    pcrecordprog(Plist::shellproj, Sfw::shellwords);
  }
  // Set only after both lists have their records; a refused command leaves the flag as it was.
  partphase::runflags.shellproj = 1;
  c.status = 0;
}

// Projects successive index planes of one region to successive surfaces, with one record for each
// position along the chosen direction. An ordinary keyword serves one position and the next
// position asks again. A progressive keyword stays in force for the rest of the region, and each
// position then asks just for the value that changes.
void pcmsurf(Pcall& c) {
  c.status = 1;
  clearsurface();
  hxint st = 0;
  readregion(0, st);
  if (st != 0) return;
  // The loop works from this copy, so it does not depend on what the later operand readers do to
  // idxtab.regin.
  hxint region[6];
  for (int x = 0; x < 6; ++x) region[x] = idxtab.regin[x];
  hxint p = 0, e = 0, f = 0, v = 0;
  regiontype(region, p, e, f, v);
  if (p != 0) {
    putmsgtext(" error - selection cannot be projected to a surface");
    c.status = 2;
    return;
  }
  const hxint d = pcdirection(" i, j, or k direction:", " error - illegal direction");
  if (d == 0) return;
  // The progressive keyword once it is active, and what it keeps.
  char prog[8] = {};
  bool progressive = false;
  Srfentry surf;
  double kept[3] = {};
  bool ordinary = false;
  // Entry d - 1 is the lower and d + 2 the upper bound of direction d. With d = 2 and j from 2 to
  // 5, the loop makes four records, at j = 2, 3, 4 and 5, each with the full i and k ranges.
  for (hxint pos = region[d - 1]; pos <= region[d + 2]; ++pos) {
    const bool firstpos = pos == region[d - 1];
    // surf carries the progressive surface from one position to the next; e0 is what this position
    // records. An ordinary surface goes into e0 alone.
    Srfentry e0 = surf;
    if (!progressive) {
      char w[8];
      if (readword(" next surface type:", w) != Status::ok) return;
      const Sfkeyword* k = sfkeyword(w);
      if (k != nullptr) {
        Srfentry made;
        hxint number = 0;
        const hxint cst = sfconstruct(*k, w, made, number);
        if (cst != 0) {
          c.status = cst;
          return;
        }
        e0 = made;
        ordinary = true;
      } else {
        if (!wordin(w, {"ppx", "ppy", "ppz", "cnsp", "cncy", "pon", "pox", "poy", "poz"})) {
          unknowntype(w);
          c.status = 3;
          return;
        }
        // The keyword is copied because w ends with this pass, while later passes still branch on
        // it.
        for (int x = 0; x < 8; ++x) prog[x] = w[x];
        progressive = true;
      }
    }
    if (progressive) {
      c.status = 3;
      hxint off = -1;
      double val = 0.0;
      if (wordin(prog, {"ppx", "ppy", "ppz"})) {
        const int axis = wordis(prog, "ppx") ? 0 : (wordis(prog, "ppy") ? 1 : 2);
        static constexpr const char* prompts[] = {" next x-coordinate:", " next y-coordinate:",
                                                  " next z-coordinate:"};
        if (firstpos) {
          surf = Srfentry{};
          // Words 0 to 2 of p are the plane's point and words 3 to 5 its normal. With "ppx" and
          // the values 5 and 7, both planes have the normal (1, 0, 0) and their points lie at x =
          // 5 and x = 7.
          surf.p[3 + axis] = 1.0;
        }
        surf.type = stype::plane;
        if (!readrealval(prompts[axis], val)) return;
        surf.p[axis] = val;
      } else if (wordis(prog, "cnsp") || wordis(prog, "cncy")) {
        const bool sphere = wordis(prog, "cnsp");
        if (firstpos) {
          surf = Srfentry{};
          // The first position reads the complete sphere or cylinder. Later ones replace just the
          // radius, which is word 3 of a sphere and word 6 of a cylinder, and keep the rest.
          const hxint cst = sphere ? srfsphere(off, 0, surf) : srfcyl(off, 0, 1, surf);
          if (cst != 0) return;
        } else {
          surf.type = sphere ? stype::sphere : stype::cylinder;
          if (!readrealval(" next radius:", val)) return;
          surf.p[sphere ? 3 : 6] = val;
        }
      } else {
        // "pon", "pox", "poy", "poz": planes offset from the first one.
        if (firstpos) {
          surf = Srfentry{};
          if (srfplane(off, 0, 1, surf) != 0) return;
          // The first plane's point is kept as the base of all the offsets. The first position
          // asks for an offset as well, so its own plane may already be shifted.
          for (int x = 0; x < 3; ++x) kept[x] = surf.p[x];
        }
        surf.type = stype::plane;
        if (wordis(prog, "pon")) {
          if (!readrealval(" next offset scale factor:", val)) return;
          // Offsets count from the kept point and do not add up. With a base z of 10 and the
          // normal (0, 0, 1), the factors 1 and 3 give z = 11 and 13, not 14. The normal is not
          // scaled to unit length here, so the factor multiplies it as it stands.
          for (int x = 0; x < 3; ++x) surf.p[x] = kept[x] + val * surf.p[3 + x];
        } else {
          const int axis = wordis(prog, "pox") ? 0 : (wordis(prog, "poy") ? 1 : 2);
          static constexpr const char* prompts[] = {" next offset in x-direction:",
                                                    " next offset in y-direction:",
                                                    " next offset in z-direction:"};
          if (!readrealval(prompts[axis], val)) return;
          surf.p[axis] = kept[axis] + val;
        }
      }
      e0 = surf;
    }
    putsurface(e0, 0);
    // The whole region is written first and then narrowed to pos in direction d, so each record
    // starts from the full ranges of the other two directions.
    pbsetregion(region);
    pbset(Regionw::lo + (d - 1), pos);
    pbset(Regionw::hi + (d - 1), pos);
    pcrecord(Plist::surfproj, Sfw::words);
  }
  c.status = progressive ? 3 : (ordinary ? 0 : 1);
}

}  // namespace hx
