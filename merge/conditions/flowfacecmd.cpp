// The flow boundary conditions on brick faces: see flowfacecmd.h.
#include "merge/conditions/flowfacecmd.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/vec3.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/tokens.h"
#include "part/meshcounts.h"
#include "partphase/sets/fsetcmd.h"
#include "partphase/sets/namedsets.h"
#include "partphase/sets/setscan.h"

namespace hx {

namespace {

constexpr hxint brickkind = 2;  // linear bricks and their faces in the set stores

// The condition: its option's code, its values and the packed identifier.
struct Flowcond {
  hxint code = 0;
  double v[3] = {0.0, 0.0, 0.0};
  hxint id = 0;
};

void putface(const Flowcond& c, const hxint corners[4], hxint brick, hxint face) {
  hxint rec[17] = {};
  for (int q = 0; q < 4; ++q) rec[Fc4w::nodes + q] = corners[q];
  rec[Fc4w::mat] = fc4flowbc;
  rec[Fc4w::kind] = c.code;
  for (int a = 0; a < 3; ++a) rec[Fc4w::kind + 1 + a] = std::bit_cast<hxint>(c.v[a]);
  rec[Fc4w::kind + 4] = c.id;
  rec[Fc4w::brick] = brick;
  rec[Fc4w::brick + 1] = face;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
}

// Face f (1 to 6) of the brick.
void putbrickface(const Flowcond& c, const Setelem& e, hxint f) {
  hxint corners[4];
  for (int q = 0; q < 4; ++q) corners[q] = e.nodes[brickwordcorners[f - 1][q] - 1];
  putface(c, corners, e.number, f);
}

// The option and its values; false after an error or the end of input.
bool readoption(Flowcond& c) {
  struct Option {
    const char* word;
    hxint code;
    int values;  // 0 none, 1 one value, 3 a velocity, 2 a species and an amplitude
    const char* prompt;
  };
  static constexpr Option options[] = {
      {"fv", 1, 3, nullptr},           {"ft", 2, 1, " fixed temperature:"}, {"fsp", 3, 2, nullptr},
      {"ol", 4, 1, " pressure:"},      {"il", 5, 3, nullptr},               {"wall", 6, 0, nullptr},
      {"ufl", 7, 1, " amplitude:"},    {"vfl", 8, 1, " amplitude:"},        {"wfl", 9, 1, " amplitude:"},
      {"tfl", 10, 1, " temperature:"}, {"spf", 11, 2, nullptr},             {"ob", 12, 0, nullptr}};
  char w[8];
  if (readword(" command option:", w) != Status::ok) return false;
  for (const Option& o : options) {
    if (!wordis(w, o.word)) continue;
    c.code = o.code;
    switch (o.values) {
      case 1: return readrealval(o.prompt, c.v[0]);
      case 2: return readrealvals({" species number:", " amplitude:"}, c.v);
      case 3:
        return readrealvals({" velocity in the x-direction:", " velocity in the y-direction:",
                             " velocity in the z-direction:"},
                            c.v);
      default: return true;
    }
  }
  inputerrtext(" error - illegal cfc command option");
  return false;
}

// The face code of a selection word that is one of the 14 (the linear
// brick faces 1 to 6, or 0 for the others); false after an error, which is
// reported.
bool brickfacecode(const char w[8], hxint& face) {
  const int code = fsetfacecode(w);
  if (code < 0) {
    inputerrtext(" error - illegal face type");
    return false;
  }
  if (code < 1 || code > 6) {
    inputerrtext(" error - illegal face type for the cfc command");
    return false;
  }
  face = code;
  return true;
}

// The element lists: face `face` of the listed bricks, then " another type
// of face selection or ; :" for the next face code, until ";".
void listsel(const Flowcond& c, hxint face) {
  const Setmesh m = setmesh();
  const hxint count = setelemcount(brickkind);
  Warnlimit warnings;
  const Closeatend said(warnings, [](hxint n) {
    return " warning - there were " + msgi(n, 8) + " warnings for brick elements that do not exist";
  });
  for (;;) {
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(count) + 1, 0);
    char bad[8];
    // A number that names no brick, below 1 as above the count, is warned
    // of and passed over, as "fset" does.
    const auto warn = [](hxint v) { Warnlimit::say(" warning - linear brick element " + fmti(v, 8) + " does not exist"); };
    const Listend end = readsetlist("element number", setrangeof(count, 0), [&](hxint v) {
      if (v < 1 || v > count) {
        if (warnings.take()) warn(v);
        return true;
      }
      marked[static_cast<std::size_t>(v)] = 1;
      return true;
    }, [&](hxint from, hxint to) { return setwarnrun(from, to, warnings, false, warn); }, bad);
    if (end == Listend::abandoned) return;
    if (end == Listend::badword) inputerrtext(" error - illegal option in a list");
    setelems(brickkind, m, [&](const Setelem& e) {
      if (marked[static_cast<std::size_t>(e.number)] != 0) putbrickface(c, e, face);
    });
    if (end == Listend::badword) return;
    char w[8];
    if (readword(" another type of face selection or ; :", w) != Status::ok || wordis(w, ";")) return;
    if (!brickfacecode(w, face)) return;
  }
}

// The brick faces of a face set, with the corners the set keeps.
void setsel(const Flowcond& c) {
  char name[8];
  if (readcaseword(" name of the face set:", name) != Status::ok) return;
  hxint set = 0;
  const bool named = fsetnamed(std::string_view(name, 8));
  fsetfind(std::string_view(name, 8), set);
  const hxint first = fsetentrysize(brickkind) - 3;
  for (const hxint e : fsetentries(set, brickkind)) {
    const hxint key = setkey(fsetentryword(e, 1));
    hxint corners[4];
    for (int q = 0; q < 4; ++q) corners[q] = fsetentryword(e, first + q);
    putface(c, corners, key / 8, key % 8);
  }
  // What the condition does not take is told: a set of no faces as the
  // other face conditions tell it, the faces of other elements by kind.
  hxint counts[fsetkinds];
  fsetkindcount(set, counts);
  const hxint shells = counts[fkind::shell4 - 1] + counts[fkind::shell8 - 1], quadratic = counts[fkind::brick20 - 1];
  if (named && shells + quadratic + counts[fkind::brick8 - 1] == 0) putmsgtext(" warning - no faces found in the set");
  const auto faces = [](hxint n) { return std::to_string(n) + (n == 1 ? " face" : " faces"); };
  if (shells > 0)
    putmsgtext(" warning - cfc on " + faces(shells) +
               " of shells: it applies to the faces of solid elements only, and is left out on them");
  if (quadratic > 0)
    putmsgtext(" warning - cfc on " + faces(quadratic) +
               " of quadratic bricks: it applies to the faces of linear bricks only, and is left out on them");
}

// The faces of the shown bricks with at least q corners near the surface;
// a corner stands for the first row of its merged number.
void surfsel(const Flowcond& c) {
  const Setmesh m = setmesh();
  hxint sn = 0;
  if (readsurface(" surface name/number:", sn) != Status::ok) return;
  if (sn < 1 || sn > nsurf || srftype(sn) < 1)
    return inputerrtext(" error - illegal surface number " + fmti(sn, 10));
  double t = 0.0;
  if (!readrealval(" tolerance:", t)) return;
  if (!(t > 0.0)) return inputerrtext(" error - illegal tolerance");
  hxint q = 0;
  if (!readintval(" number of nodes in tolerance:", q)) return;
  if (q < 1 || q > 4) return inputerrtext(" error - illegal number of nodes");
  const std::vector<std::uint8_t> near = nearrows(m, sn, t);
  setelems(brickkind, m, [&](const Setelem& e) {
    if (!setmatshown(e.mat) || !setpartshown(e.part)) return;
    for (hxint f = 1; f <= 6; ++f) {
      hxint in = 0;
      for (int k = 0; k < 4; ++k) {
        const hxint r = m.repof(e.nodes[brickwordcorners[f - 1][k] - 1]);
        if (r >= 1) in += near[static_cast<std::size_t>(r)];
      }
      if (in >= q) putbrickface(c, e, f);
    }
  });
}

}  // namespace

void cfccmd() {
  char id[8];
  if (readword(" CFC identifier:", id) != Status::ok) return;
  Flowcond c;
  packtext(id, 8, &c.id, 1);
  if (!readoption(c)) return;
  char w[8];
  if (readword(" face selection option:", w) != Status::ok) return;
  if (wordin(w, {"surface", "srf", "surf"})) return surfsel(c);
  if (wordin(w, {"s", "set"})) return setsel(c);
  hxint face = 0;
  if (brickfacecode(w, face)) listsel(c, face);
}

}  // namespace hx
