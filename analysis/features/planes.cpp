// Boundary planes and stonewalls: the "plane" reader and the "plinfo" list;
// see planes.h.
#include "analysis/features/planes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/textfmt.h"
#include "graphics/wireframe/featview.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Squared normal lengths at or below this are refused.
constexpr double normalmin = 3.16e-18;

// The normal as typed: x and y exactly 0 points along z, and so on; the
// later test wins when two components are zero.
hxint orientcode(const double* nv) {
  // The sign does not matter and the test is exact: (0, 0, -2) gives 3, while (0, 1e-9, 1) gives
  // 0, oblique. A zero vector would give 1, but planeread refuses it before calling.
  hxint code = 0;
  if (nv[0] == 0.0 && nv[1] == 0.0) code = 3;
  if (nv[0] == 0.0 && nv[2] == 0.0) code = 2;
  if (nv[1] == 0.0 && nv[2] == 0.0) code = 1;
  return code;
}

// Entered with orient already set from the normal; "vector" replaces that code with 4. An illegal
// word ends the command but leaves the plane defined with its type.
void symmoptions(Planerec& p) {
  for (;;) {
    char w[8];
    if (readword(" symmetry option:", w) != Status::ok || wordis(w, ";")) return;
    if (!wordis(w, "vector")) return inputerrtext(" error - illegal symmetry plane option");
    p.orient = 4;
  }
}

// Indices here count from 0, so v[13] is the 14th real. It holds the friction choice: 0 for
// sliding, 1 for sticking, 2 or 3 for the two weld words, or the typed coefficient. Options may
// come in any order, and a later one overwrites the word it shares with an earlier one.
void stonewalloptions(Planerec& p) {
  double* v = p.v;
  for (;;) {
    char w[8];
    if (readword(" stonewall option:", w) != Status::ok || wordis(w, ";")) return;
    if (wordis(w, "sldng")) {
      v[13] = 0.0;
    } else if (wordis(w, "stick")) {
      v[13] = 1.0;
    } else if (wordis(w, "cfric")) {
      if (!readrealval(" coulomb friction:", v[13])) return;
    } else if (wordin(w, {"wldwsl", "wldnsl"})) {
      // The velocity is read first, so v[13] changes only once its companion value is there.
      if (!readrealval(" critical velocity:", v[14])) return;
      v[13] = wordis(w, "wldwsl") ? 2.0 : 3.0;
    } else if (wordis(w, "move")) {
      if (!readrealvals({" stonewall mass:", " stonewall velocity:"}, v + 6)) return;
    } else if (wordis(w, "limit")) {
      if (!readrealvals({" x-head:", " y-head:", " z-head:", " x length:", " y length:"}, v + 8)) return;
    } else if (wordis(w, "pen")) {
      // The same word as the critical velocity above: of the two options, the last one typed
      // holds.
      if (!readrealval(" penalty stiffness scale factor:", v[14])) return;
    } else if (wordis(w, "disp")) {
      if (!readrealval(" displacement load curve:", v[15])) return;
    } else {
      return inputerrtext(" error - illegal stone wall option");
    }
  }
}

// The planes as the pictures read them (their type, point, normal and
// tolerance), after each definition.
void publishplanes() {
  // Works on a copy of the whole view, replaces only its planes and hands it back, so the other
  // contents stay as they were. Table slot n goes to vector element n - 1.
  Featview f = featview;
  f.planes.assign(static_cast<std::size_t>(planetable.count), Featview::Plane{});
  for (hxint n = 1; n <= planetable.count; ++n) {
    const Planerec& p = planetable.plane[n];
    Featview::Plane& q = f.planes[static_cast<std::size_t>(n - 1)];
    std::copy_n(p.type, 8, q.type);
    std::copy_n(p.v, 3, q.p0);
    std::copy_n(p.v + 3, 3, q.normal);
    q.tol = p.tol;
  }
  setfeatview(f);
}

// Fills the table slot in place, value by value, so each early return leaves a partly filled slot;
// the blank type is what marks it as not defined.
void planeread() {
  hxint n = 0;
  if (!readintin(" boundary plane number:", n, 1, planemax, " error - boundary plane number must be positive",
                 " error - boundary plane number must not exceed " + fmti(planemax, 3)))
    return;
  Planetable& t = analysis::planetable;
  // The highest number, not a tally: defining plane 5 after plane 2 makes the count 5, with slots
  // 3 and 4 present but blank in type.
  t.count = std::max(t.count, n);
  Planerec& p = t.plane[n];
  p.orient = 0;
  for (hxint w = 6; w < 13; ++w) p.v[w] = 0.0;
  // A plane refused before its type is read must not keep the type of an
  // earlier definition: the writers would take its new, unchecked normal.
  putfield(p.type, sizeof p.type, "");
  // Fills v[0] to v[5]: the point, then the normal as typed.
  if (!readrealvals({" x-coordinate of local system:", " y-coordinate of local system:",
                     " z-coordinate of local system:", " x-component of normal vector:",
                     " y-component of normal vector:", " z-component of normal vector:"},
                    p.v))
    return;
  double* nv = p.v + 3;
  const double len2 = nv[0] * nv[0] + nv[1] * nv[1] + nv[2] * nv[2];
  // The limit is on the square, so lengths up to about 1.8e-9 are refused. This must come before
  // the division below.
  if (len2 <= normalmin)
    return inputerrtext(" error - zero length normal vector for plane number " + fmti(n, 5));
  // Taken before scaling, from the typed components. For example (0, 3, 4) gives code 0, has
  // length 5 and is stored as (0, 0.6, 0.8).
  const hxint code = orientcode(nv);
  const double len = std::sqrt(len2);
  for (hxint c = 0; c < 3; ++c) nv[c] /= len;
  if (!readrealval(" tolerance:", p.tol)) return;
  if (readword(" plane type:", p.type) != Status::ok) return;
  // Only these two types carry the direction code; for the others orient keeps the 0 set above.
  if (wordin(p.type, {"symm", "asym"})) {
    p.orient = code;
    return symmoptions(p);
  }
  // These two types take no options, so the definition is complete here.
  if (wordin(p.type, {"syf", "sph"})) return;
  if (wordis(p.type, "ston")) return stonewalloptions(p);
  // A refused type is not kept: no reader takes the plane for defined.
  putfield(p.type, sizeof p.type, "");
  inputerrtext(" error - illegal plane option");
}

}  // namespace

// planeread returns from many places; publishing here covers them all, so the pictures also follow
// a refused definition.
void planecmd() {
  planeread();
  publishplanes();
}

// The record is taken as it stands, so its normal must already have unit length. When the table is
// full, p is left unchanged.
bool planeadd(const Planerec& r, hxint& p) {
  Planetable& t = analysis::planetable;
  if (t.count >= planemax) return false;
  p = ++t.count;
  t.plane[p] = r;
  publishplanes();
  return true;
}

// Keeps planes 1 to count; a negative count means 0, and a count at or above the present one
// changes nothing.
void planestruncate(hxint count) {
  Planetable& t = analysis::planetable;
  if (count >= t.count) return;
  // Dropped slots are blanked because a later, higher plane number brings them back below the
  // count. After a cut from 5 to 3, defining plane 6 must show 4 and 5 as undefined.
  for (hxint p = std::max<hxint>(count, 0) + 1; p <= t.count; ++p) t.plane[p] = Planerec{};
  t.count = std::max<hxint>(count, 0);
  publishplanes();
}

void planelist() {
  if (planetable.count <= 0) return putmsgtext(" There Are No Defined Planes");
  putmsgtext(" PLANE DEFINITIONS");
  auto triple = [](std::string_view lead, const double* v) {
    putmsgtext(std::string(lead) + fmtf(v[0], 13, 5) + " , " + fmtf(v[1], 13, 5) + " , " + fmtf(v[2], 13, 5) +
               ")");
  };
  for (hxint n = 1; n <= planetable.count; ++n) {
    const Planerec& p = planetable.plane[n];
    const char* what = wordis(p.type, "symm")   ? "symmetry plane             "
                       : wordis(p.type, "ston") ? "stone wall                 "
                       : wordis(p.type, "syf")  ? "symmetry plane with failure"
                                                : nullptr;
    // Blank slots are passed over, and so are the types "asym" and "sph", which have no text
    // above.
    if (what == nullptr) continue;
    putmsgtext(" plane " + fmti(n, 3) + " is a " + what);
    triple("   at     (", p.v);
    triple("   normal (", p.v + 3);
    putmsgtext("   tolerance = " + fmtf(p.tol, 13, 5));
  }
}

}  // namespace hx
