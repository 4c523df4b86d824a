// The polygon-surface nodes picked and moved: see polysrf.h.
#include "gui/tools/polysrf.h"

#include <cmath>
#include <string>

#include "core/textfmt.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/tools/attachtext.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/picking.h"
#include "gui/tools/regionrot.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/transforms.h"
#include "gui/windows/builttext.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"

namespace hx {

namespace {

// The node the tools currently hold: surface s, facet p and corner c of that facet, all counted
// from 1. An s of 0 means nothing is remembered, and that is the test made before a move or an
// attach.
struct Vpnode {
  hxint s = 0, p = 0, c = 0;
};
Vpnode vp;

constexpr hxint togglex = 87;  // the toggles "X", "Y", "Z": 87 to 89

// The lookup by reference and the nearest-node search share this test, so a type accepted by one
// is accepted by the other.
bool polytype(hxint t) { return t == 24 || t == 61; }

// "s.p.c" without blanks; a number too wide for its field written whole.
std::string reference(hxint s, hxint p, hxint c) {
  return std::to_string(s) + "." + std::to_string(p) + "." + std::to_string(c);
}

// Runs of blanks made one and a final blank removed.
std::string squeezed(std::string t) {
  // The text is shortened in place and the new length returned, so the string has to be cut to it
  // before its last character is examined.
  const hxint n = squeezeblanks(t.data(), static_cast<hxint>(t.size()));
  t.resize(static_cast<std::size_t>(n));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

void refuse(std::string_view text) {
  putmsgtext(text);
  xbell();
}

// The remembered node's coordinates; false (with the message) when none is
// remembered or it has none.
bool vpcoords(double xyz[3]) {
  if (vp.s <= 0) {
    refuse(" Use F5KEY to first select viewpoint node.");
    return false;
  }
  if (!vpnodexyz(vp.s, vp.p, vp.c, xyz)) {
    refuse(" Internal Error");
    return false;
  }
  return true;
}

}  // namespace

// Resolves a reference against the surface data as it stands now, so a reference that no longer
// fits gives false and leaves xyz untouched. Each range is checked before the value is used as an
// index: s before its type is read, p and c before the facet's node is looked up, and that node
// before its point.
bool vpnodexyz(hxint s, hxint p, hxint c, double xyz[3]) {
  if (s < 1 || s > nsurf || !polytype(srftype(s)) || c < 1 || c > 4) return false;
  const Srfdata d = srfdataof(s);
  if (!d.hasdata || p < 1 || p > d.nfacets) return false;
  const hxint n = d.facetnode(p, c);
  if (n < 1 || n > d.npts) return false;
  const Vec3 q = d.point(n);
  xyz[0] = q.x;
  xyz[1] = q.y;
  xyz[2] = q.z;
  return true;
}

void polysrfreset() { vp = Vpnode{}; }

// Stores when s is 0 or more and reads back when it is negative. Storing 0 therefore forgets the
// node.
void vpnode(hxint& s, hxint& p, hxint& c) {
  if (s >= 0) {
    vp = Vpnode{s, p, c};
    return;
  }
  s = vp.s;
  p = vp.p;
  c = vp.c;
}

// The incoming best is ignored and overwritten. Equal distances go to the later node: if nodes 3
// and 9 of a surface both lie at 0.5, node 9 is returned. With no node found the result and
// surface are both 0.
hxint polysrfnear(const Ray& ray, double& best, hxint& surface) {
  best = 3.16e18;
  surface = 0;
  hxint node = 0;
  const Depthraster raster = pickraster();
  for (hxint s = 1; s <= nsurf; ++s) {
    if (!polytype(srftype(s)) || srfentryword(s, srfword::display) != 1) continue;
    const Srfdata d = srfdataof(s);
    if (!d.hasdata) continue;
    for (hxint k = 1; k <= d.npts; ++k) {
      const Vec3 q = d.point(k);
      const double r = raydist2(ray, q.x, q.y, q.z, 0);
      if (r <= best && rasterseen(q.x, q.y, q.z, 0, raster)) {
        best = r;
        node = k;
        surface = s;
      }
    }
  }
  return node;
}

// A node shared by several facets gets the first reference in facet order: at corner 3 of facet 2
// and corner 1 of facet 5, it becomes p 2, c 3. On failure p and c keep their values.
bool polycorner(hxint s, hxint n, hxint& p, hxint& c) {
  const Srfdata d = srfdataof(s);
  if (!d.hasdata || d.kind != Srfkind::facet) return false;
  for (hxint f = 1; f <= d.nfacets; ++f)
    for (hxint k = 1; k <= 4; ++k)
      if (d.facetnode(f, k) == n) {
        p = f;
        c = k;
        return true;
      }
  return false;
}

// Status stays 1 unless both a node and a facet corner holding it are found. The returns before
// the search leave the remembered node as it was.
void pickpolysrf(hxint x, hxint y, hxint slot, double d, hxint& s, hxint& p, hxint& c, hxint& status) {
  status = 1;
  s = p = c = 0;
  if (winsel(slot) == 0 || !xdisplayopen()) return;
  unhilitelabel();
  selclear();
  const Pickcursorguard cursor(slot, 1);
  double u = 0.0, v = 0.0;
  if (!pointerfractions(x, y, u, v)) return;
  Ray ray;
  if (!screenray(u, v, d, ray)) {
    putmsgtext(" Internal error");
    picktext(pickfield::node, " Internal error");
    xbell();
    return;
  }
  double best = 0.0;
  const hxint n = polysrfnear(ray, best, s);
  if (n != 0 && polycorner(s, n, p, c)) status = 0;
  hxint ss = s, pp = p, cc = c;
  // Stored before status is tested, so a click that finds no node also forgets the earlier one.
  vpnode(ss, pp, cc);
  if (status != 0) {
    putmsgtext(" Error : No Polygon Surface Data Found");
    picktext(pickfield::node, "No Polygon Surface Found");
    xbell();
    return;
  }
  const Srfdata data = srfdataof(s);
  const Vec3 q = data.point(n);
  double qx = q.x, qy = q.y, qz = q.z, sx = 0.0, sy = 0.0, depth = 0.0;
  hxint clipped = 0;
  worldtoscreen(qx, qy, qz, 0, sx, sy, depth, clipped);
  // A clipped node gets no label, but its coordinates are still shown below.
  if (clipped == 0) {
    const Picarea& a = winareas.phys;
    // Screen fractions become window positions, moved 2 units off the node: with left 100, right
    // 500 and sx 0.25 the label starts at 202.
    picknodeshow(a.left + sx * (a.right - a.left) + 2.0, a.bottom + sy * (a.top - a.bottom) + 2.0,
                 reference(s, p, c), q.x, q.y, q.z);
  }
  double cx = q.x, cy = q.y, cz = q.z;
  (void)pickcoordshow(cx, cy, cz, 1, 0);
}

// Only coordinates that differ exactly are written, letters first and values in the same order.
// From (1, 2, 3) to (1, 5, 3) gives the letter Y and one value; no change gives an empty line,
// which pvpncmd takes as nothing to do.
std::string pvpnline(hxint s, hxint p, hxint c, const double old[3], const double moved[3]) {
  static constexpr char letters[3] = {'X', 'Y', 'Z'};
  std::string names, values;
  for (int k = 0; k < 3; ++k) {
    if (moved[k] == old[k]) continue;
    names += letters[k];
    values += " " + fmtpe(moved[k], 14, 7);
  }
  if (names.empty()) return {};
  return squeezed("PVPN " + reference(s, p, c) + " " + names + values);
}

// With no toggle on, all three coordinates are written; with X and Z on, the letters are XZ
// followed by two values. Unlike pvpnline it never returns an empty line.
std::string pvpnattach(hxint s, hxint p, hxint c, const bool on[3], const double point[3]) {
  static constexpr char letters[3] = {'X', 'Y', 'Z'};
  const bool none = !on[0] && !on[1] && !on[2];
  std::string names, values;
  for (int k = 0; k < 3; ++k) {
    if (!none && !on[k]) continue;
    names += letters[k];
    values += " " + fmte(point[k], 14, 6);
  }
  return squeezed("PVPN " + reference(s, p, c) + " " + names + values);
}

bool pvpncmd(const double old[3], const double moved[3], hxint s, hxint p, hxint c) {
  const std::string line = pvpnline(s, p, c, old, moved);
  if (line.empty() || !cmdappend(line, true, true, false)) return false;
  hxint mode = 1;
  double m[3] = {moved[0], moved[1], moved[2]};
  // The mark follows the node only once the command has been accepted.
  markpoint(mode, m[0], m[1], m[2]);
  return true;
}

void movevpnode(hxint x, hxint y, hxint slot) {
  const hxint win = winsel(slot);
  if (win == 0 || !xdisplayopen()) return;
  winset(win);
  // This mode hands the click to the rotation tool before the remembered node is checked, so it
  // works without one.
  if (constrainmode(1) == 8) {
    rotatemove(2, x, y, slot, nullptr);
    return;
  }
  double old[3];
  if (!vpcoords(old)) return;
  const Pickcursorguard cursor(slot, 1);
  // "Front View" slides the node over the raster of the phase's picture.
  const Depthraster raster = pickraster();
  double out[3];
  if (dragnode(old, false, out, nullptr, &raster)) (void)pvpncmd(old, out, vp.s, vp.p, vp.c);
}

void attachvpnode() {
  if (vp.s <= 0) {
    refuse(" Use F5KEY to first select viewpoint node.");
    return;
  }
  double t[3] = {0.0, 0.0, 0.0};
  const hxint kind = picklabelkind();
  if (kind == 0 || kind == attachkind::statuspoint) {
    // The -1 reads the shown coordinates back into t, where pickpolysrf passes 1 to show them.
    if (!pickcoordshow(t[0], t[1], t[2], -1, 0)) {
      refuse(kind == 0 ? " Error : No point has been selected" : " Internal error : Bad label");
      return;
    }
  } else if (kind == 2 || kind == 5 || kind == 6 || kind == 7) {
    char buf[80];
    const hxint n = picklabeltext(buf, static_cast<hxint>(sizeof buf));
    hxint a = 0, b = 0, c = 0, isname = 0;
    const hxint pk = kind == 2 ? ptkind::surface : kind == 5 ? ptkind::curve : kind == 6 ? ptkind::merged : ptkind::none;
    // Parsing must come first, since it fills the indices that nodecoords looks up; either one
    // returning 0 ends the attach before a command is issued.
    if (parseidxtext(std::string_view(buf, static_cast<std::size_t>(n)), a, b, c, isname) == 0 ||
        nodecoords(a, b, c, pk, t[0], t[1], t[2]) == 0) {
      refuse(" Internal error : Bad label");
      return;
    }
  } else {
    refuse(" Error : A single point must be selected");
    return;
  }
  bool on[3];
  // A toggle counts as on when panelopt returns the toggle's own number.
  for (int d = 0; d < 3; ++d) on[d] = panelopt(togglex + d) == togglex + d;
  // A refused command returns here, so the picture is redrawn only after an accepted one.
  if (!cmdappend(pvpnattach(vp.s, vp.p, vp.c, on, t), true, true, false)) return;
  if (grafpar.autodraw != 0) {
    (void)cmdviewcode(0, 0, false, false, true);
    (void)cmdpicword(false, true, false);
  }
}

}  // namespace hx
