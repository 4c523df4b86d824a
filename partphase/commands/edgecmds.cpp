// The edge curve commands of the part phase: see edgecmds.h.
#include "partphase/commands/edgecmds.h"

#include <string_view>

#include "core/textfmt.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regions.h"

namespace hx {

namespace {

// The surface types whose four sides "patch" takes.
bool patchtype(hxint t) {
  switch (t) {
    case 2: case 7: case 13: case 16: case 17: case 18: case 21: case 22: case 26: case 29: return true;
    default: return false;
  }
}

// A part of an edge identifier as a whole number.
bool number(std::string_view f, hxint& v) {
  // The text is copied into a fixed field of 24 characters, so a longer part is refused rather
  // than cut. An empty part is refused too, which rules out identifiers such as "5." and ".2".
  if (f.empty() || f.size() > 24) return false;
  char t[24];
  putfield(t, 24, f);
  hxint st = 0;
  textnum(t, v, st);
  return st == 0;
}

void refuse(Pcall& c, std::string_view msg) {
  inputerrtext(msg);
  c.status = 1;
}

// The region words, one record per reduced interval of the edge along its
// first extended direction (a node: one record), under one command number.
void intervals(const hxint r[6]) {
  // The search stops at the third direction even if that one is flat as well. The next test
  // therefore finds equal indices only for a single node, which gets one record.
  int d = 0;
  while (d < 2 && r[d] == r[d + 3]) ++d;
  if (r[d] == r[d + 3]) {
    pbsetregion(r);
    precadd(Plist::curves, Curvew::words);
    return;
  }
  // A region from (1,2,1) to (1,5,1) gives d = 1 and three records, covering 2 to 3, 3 to 4 and 4
  // to 5 in that direction. The other indices stay as they were.
  for (hxint q = r[d]; q < r[d + 3]; ++q) {
    hxint box[6] = {r[0], r[1], r[2], r[3], r[4], r[5]};
    box[d] = q;
    box[d + 3] = q + 1;
    pbsetregion(box);
    precadd(Plist::curves, Curvew::words);
  }
}

}  // namespace

void pccur(Pcall& c) {
  static constexpr const char* kinds[] = {"cur", "curs", "curf", "cure", "edge", "patch"};
  hxint kind = -1;
  // The position in the list becomes the stored kind and is compared with the attkind constants
  // below, so the order of the words must keep in step with them.
  for (hxint k = 0; k < 6; ++k)
    if (wordis(c.word, kinds[k])) kind = k;
  c.status = 1;
  if (kind < 0) return;
  pbclear(Curvew::curve, Curvew::words);
  pbset(Sfw::patch, 1);
  pbset(Curvew::kind, kind);
  if (!pcregion(c)) return;
  // Status is set to 1 again after pcregion, so the plain returns below report a failure whatever
  // that call left there.
  c.status = 1;
  hxint region[6];
  for (int w = 0; w < 6; ++w) region[w] = idxtab.regin[w];
  hxint p = 0, e = 0, f = 0, v = 0;
  regiontype(region, p, e, f, v);
  if (kind == attkind::patch) {
    // "patch" needs a region with a face, while the other words refuse any region with a face or a
    // volume.
    if (f == 0) return refuse(c, " error - region must be face of the mesh");
  } else if (f != 0 || v != 0) {
    return refuse(c, " error - region must be an edge or vertex");
  }
  // This relies on the four curve words having the lowest codes, with "cure" the last of them.
  if (kind <= attkind::cure) {
    double r = 0.0;
    hxint n = 0;
    if (readreal(" curve number:", r, n) != Status::ok) return;
    if (n < 1) return refuse(c, " error - 3D curve number must be positive");
    // The count is tested first, so crv3ddefined is asked only about numbers within the table.
    if (n > crv3dtab.crv3dcount || !crv3ddefined(n)) return refuse(c, " error - 3D curve does not exist");
    pbset(Curvew::curve, n);
    pbsetregion(region);
    precregion(Regform::box);
    // "curs" stores one record for each interval of the edge; the other curve words store one for
    // the whole region.
    if (kind == attkind::curs) intervals(region);
    else precadd(Plist::curves, Curvew::words);
  } else if (kind == attkind::edge) {
    char w[8];
    if (readword(" surface edge identifier:", w) != Status::ok) return;
    const std::string_view id = trimmed(w, 8);
    // The identifier is split at its first point: "12.3" means edge 3 of surface 12. The second
    // part ends at the first blank, and an identifier without a point is refused.
    const std::size_t dot = id.find('.');
    hxint s = 0, edge = 0;
    const std::string_view tail = dot == std::string_view::npos ? std::string_view{} : id.substr(dot + 1);
    if (dot == std::string_view::npos || !number(id.substr(0, dot), s) ||
        !number(tail.substr(0, tail.find(' ')), edge))
      return refuse(c, " error - illegal edge identifier");
    if (s <= 0) return refuse(c, " error - surface definition number must be positive");
    pbset(Curvew::surface, s);
    pbset(Curvew::edge, edge);
    pbsetregion(region);
    precregion(Regform::box);
    precadd(Plist::curves, Curvew::words);
  } else {
    hxint s = 0;
    if (readsurface(" surface name/number:", s) != Status::ok) return;
    if (s <= 0) return refuse(c, " error - surface definition number must be positive");
    // The range test comes before the type lookup, so srftype is not called with a number beyond
    // the last surface.
    if (s > nsurf || srftype(s) < 1) return refuse(c, " error - surface definition does not exist");
    if (!patchtype(srftype(s))) return refuse(c, " error - illegal surface type for patch");
    pbset(Curvew::surface, s);
    pbsetregion(region);
    precregion(Regform::box);
    precadd(Plist::curves, Curvew::words);
    // The face's surface-attachment record, under the same command number.
    pbclear(Sfw::type, Sfw::words);
    Srfentry en;
    hxint n = s;
    if (srfload(n, en) != 0) return;
    pbset(Sfw::type, en.type);
    for (hxint k = 0; k < srfparmwords; ++k) pbset(Sfw::desc + k, en.p[k]);
    pbset(Sfw::sd, s);
    pbset(Sfw::patch, 1);
    pbsetregion(region);
    precaddseq(Plist::surfproj, precseq(), Sfw::words);
  }
  c.status = 0;
}

}  // namespace hx
