// The delete commands of every phase: see delcmds.h.
#include "main/delcmds.h"

#include <string_view>
#include <vector>

#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "graphics/display/dispsel.h"
#include "partphase/sets/namedsets.h"
#include "merge/conditions/setreports.h"

namespace hx {

namespace {

// A list of at most 5000 numbers; false when the input ended (a bad end or
// too many items keeps the numbers read before).
bool list(std::string_view item, std::vector<hxint>& v) {
  // readlist2 writes through a plain pointer, so the vector needs its full size beforehand. It is
  // cut to the n numbers read afterwards.
  v.assign(5000, 0);
  hxint n = 0, st = 0;
  readlist2(item, v.data(), 5000, n, st);
  if (st == 1) return false;
  v.resize(static_cast<std::size_t>(n));
  return true;
}

// Asks for a redraw only when a surface was cleared; a failed read or a refused number leaves the
// picture alone.
Handled delsd(Gctx&) {
  hxint n = 0;
  if (readsurface(" surface name/number:", n) != Status::ok) return Handled::taken;
  // nsurf bounds the numbers and does not count live surfaces. With nsurf at 10, number 4 still
  // passes after surface 4 was deleted.
  if (n < 1 || n > nsurf) {
    inputerrtext(" error - illegal surface number or undefined surface");
    return Handled::taken;
  }
  surfclear(n);
  return Handled::redraw;
}

// A number out of range costs a warning and is skipped, and the rest of the list is still deleted.
// The redraw follows even if every number was skipped.
Handled delsds(Gctx&) {
  std::vector<hxint> v;
  if (!list(" surface definition number:", v)) return Handled::taken;
  for (const hxint n : v) {
    if (n < 1 || n > nsurf) {
      putmsgtext(" warning - surface number " + fmti(n, 6) + " is not defined");
      continue;
    }
    surfclear(n);
  }
  return Handled::redraw;
}

Handled delcd(Gctx&) {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" 3D curve number:", r, n) != Status::ok) return Handled::taken;
  // Zero passes this check but deletes nothing, because the delete below needs n > 0. Unlike in
  // delsd, a refused number also returns redraw.
  if (n < 0 || n > crv3dtab.crv3dcount) {
    inputerrtext(" error - curve number " + fmti(n, 8) + " is not defined");
    return Handled::redraw;
  }
  if (n > 0) crv3ddelete(n);
  return Handled::redraw;
}

Handled delcds(Gctx&) {
  std::vector<hxint> v;
  if (!list(" 3D curve definition number:", v)) return Handled::taken;
  for (const hxint n : v) {
    if (n < 0 || n > crv3dtab.crv3dcount) {
      putmsgtext(" warning - curve number " + fmti(n, 8) + " is not defined");
      continue;
    }
    if (n > 0) crv3ddelete(n);
  }
  return Handled::redraw;
}

// Has no result of its own: the table wraps it in taken, so deleting a 2D curve requests no
// redraw.
void delld() {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" 2D curve number:", r, n) != Status::ok) return;
  if (n < 1) return inputerrtext(" error - 2D curve definition number must be positive");
  if (n > ncrv2d)
    return inputerrtext(" error - 2D curve definition number must not exceed " + fmti(ncrv2d, 8));
  crv2ddelete(n);
}

void dellds() {
  std::vector<hxint> v;
  if (!list("2D curve number", v)) return;
  // Each number is judged by itself: with ncrv2d at 12, the list 0, 5, 13 gives two warnings and
  // deletes curve 5.
  for (const hxint n : v) {
    if (n < 1) {
      putmsgtext(" warning - 2D curve definition number must be positive");
    } else if (n > ncrv2d) {
      putmsgtext(" warning - 2D curve definition number must not exceed " + fmti(ncrv2d, 8));
    } else {
      crv2ddelete(n);
    }
  }
}

void delnset() {
  char name[8];
  if (readcaseword(" set name:", name) != Status::ok) return;
  // An unknown name ends the command without a message. The length 8 is passed because the field
  // need not hold a terminator.
  if (nsetnamed(std::string_view(name, 8))) nsetdelete(std::string_view(name, 8));
}

// Entries without taken are handlers that choose between taken and redraw themselves; the wrapped
// ones always report taken.
constexpr Gcmd commands[] = {
    {"delnset", taken<delnset>}, {"delsd", delsd},           {"delsds", delsds},
    {"delcd", delcd},            {"delcds", delcds},         {"delld", taken<delld>},
    {"dellds", taken<dellds>},   {"delset", taken<setdelete>}, {"delmats", taken<delmatlist>},
    {"nsetc", taken<nsetcomment>}, {"fsetc", taken<fsetcomment>}, {"esetc", taken<esetcomment>},
};

}  // namespace

Gtable deltable() { return commands; }

}  // namespace hx
