// The "Attach" and "Project" actions: see attach.h.
#include "gui/tools/attach.h"

#include <string>
#include <string_view>

#include "core/gensettings.h"
#include "graphics/display/grafpar.h"
#include "gui/dialogues/menudata.h"
#include "gui/tools/attachtext.h"
#include "gui/tools/compsel.h"
#include "gui/tools/envselect.h"
#include "gui/tools/idxtext.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/nodemove.h"
#include "gui/tools/picking.h"
#include "gui/tools/polysrf.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/transforms.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/x11/xdisplay.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partopts.h"
#include "part/transnode.h"

namespace hx {

namespace {

constexpr hxint togglex = 87;  // the toggles "X", "Y", "Z": 87 to 89

// A message of one or more lines in the command text window, and the bell.
void refuse(std::initializer_list<std::string_view> lines) {
  for (const std::string_view l : lines) putmsgtext(l);
  xbell();
}

// The command line written as a new command, and the redraw of both
// pictures when pictures redraw themselves.
void writeline(const std::string& line) {
  if (!cmdappend(line, true, true, false)) return;
  if (grafpar.autodraw != 0) cmdredraw(1, 1);
}

// The returned count sets the length of the string, so the text is taken as n characters and no
// terminating zero is looked for.
std::string labeltext() {
  char t[80];
  const hxint n = picklabeltext(t, static_cast<hxint>(sizeof t));
  return std::string(t, static_cast<std::size_t>(n));
}

// Only phases 3 and 5 pass; attachsel sends 4 and 6 to pnfromlabel before it asks here.
bool partphase() {
  const hxint phase = guiphasecode();
  return phase == 3 || phase == 5;
}

// The point of a pick for "pb": the point the coordinate field keeps, in
// global Cartesian coordinates, for a cylindrical part turned into r,
// theta, z of the local system with theta next to the selection's.
bool attachpoint(double c[3]) {
  if (!pickcoordshow(c[0], c[1], c[2], -1, 0)) return false;
  if (partcoordkind() != 2) return true;
  // The change to the local system has to come before cart2pol, since r and theta are measured
  // about the local axis. It also leaves the local z in c[2], which is why only c[0] and c[1] are
  // set at the end.
  globaltolcs(c[0], c[1], c[2]);
  double r = 0.0, t = 0.0;
  cart2pol(c[0], c[1], r, t);
  hxint points = 0, lines = 0, faces = 0, volumes = 0;
  compselcount(points, lines, faces, volumes);
  double reference = 0.0;
  bool known = false;
  // A selection of exactly one point gives its own theta (component 2) as the reference, and a
  // non-zero status means there is none. Any other selection uses the second coordinate of its
  // centre. Without a reference attachtheta returns the angle as cart2pol gave it.
  if (points == 1 && lines == 0 && faces == 0 && volumes == 0) {
    hxint i = 0, j = 0, k = 0, status = 0;
    compselfirst(i, j, k);
    reference = partnodexyz(2, i, j, k, status);
    known = status == 0;
  } else {
    double m[3];
    known = selcentre(m);
    reference = m[1];
  }
  c[0] = r;
  c[1] = attachtheta(t, r, reference, known);
  return true;
}

}  // namespace

void projselsrf() {
  if (!partphase()) return;
  hxint points = 0, lines = 0, faces = 0, volumes = 0;
  compselcount(points, lines, faces, volumes);
  if (volumes != 0) {
    refuse({" Error : Mesh selection contains a solid.", "         Cannot project solid to a surface."});
    return;
  }
  std::string target;
  // A picked label goes before the highlighted objects: these are looked at only when the kind is
  // 0, and a label of any kind but a surface is refused.
  const hxint kind = picklabelkind();
  if (kind == attachkind::surface) {
    target = labeltext();
  } else if (kind == 0) {
    // More than one surface is tested first to get its own message; the next test then catches an
    // empty selection and objects of another kind.
    if (selkind() == selobj::surface && selcount() > 1) {
      refuse({" Error : Too Many Surfaces Selected."});
      return;
    }
    if (selkind() != selobj::surface || selcount() != 1) {
      refuse({" Error : No Surface has been selected."});
      return;
    }
    target = attachnumber(attachkind::surface, selnext(0));
  } else {
    refuse({" Error : Selections cannot be projected", "         to anything except a Surface."});
    return;
  }
  const std::string region = selregtext(2);
  // An empty region text ends the action without a message, while attachsel refuses it with one.
  if (region.empty()) return;
  writeline(projectline(region, target));
}

void attachsel() {
  const hxint phase = guiphasecode();
  // This option is tested before the phase, so while it is on attachvpnode takes the action in
  // every phase.
  if (panelopt(50) == 50) {
    attachvpnode();
    return;
  }
  if (phase == 4 || phase == 6) {
    pnfromlabel();
    return;
  }
  if (!partphase()) return;
  hxint kind = picklabelkind();
  std::string target = kind != 0 ? labeltext() : std::string();
  double c[3] = {0.0, 0.0, 0.0};
  bool point = false;
  // Kind 0 means "no label" from picklabelkind and is also attachkind::point. When a point is
  // found the kind stays 0 and the "pb" branch below takes it; when none is found the highlighted
  // object decides and replaces the kind.
  if (kind == 0 || kind == attachkind::statuspoint) point = attachpoint(c);
  if (kind == 0 && !point) {
    const hxint n = selcount();
    if (n == 0) {
      refuse({" Error : No surface, curve or BB face label", "         has been selected."});
      return;
    }
    if (n > 1) {
      refuse({" Error : Too many highlighted objects"});
      return;
    }
    const hxint item = selnext(0);
    switch (selkind()) {
      case selobj::curve: kind = attachkind::curve; break;
      case selobj::surface: kind = attachkind::surface; break;
      case selobj::bb: kind = attachkind::bb; break;
      case selobj::edge: {
        // The surface and its edge of the global edge number, "3.2".
        hxint srf = 0, q = 0;
        // The call with 0 comes before the lookup of the edge number, as in boxseledges. A surface
        // of 0 after the second call means that the number belongs to no surface edge.
        srfpatchnext(0, srf, q);
        srfpatchnext(item, srf, q);
        if (srf == 0) {
          refuse({" Error : Invalid initialization."});
          return;
        }
        kind = attachkind::edge;
        target = std::to_string(srf) + "." + std::to_string(q);
        break;
      }
      default: refuse({" Error : Invalid initialization."}); return;
    }
    // An edge has its "surface.edge" text already; the other kinds are written from the item
    // number.
    if (kind != attachkind::edge) target = attachnumber(kind, item);
  }
  bool on[3];
  // panelopt answers with the option's own number when the toggle is on, so 87 for "X", 88 for "Y"
  // and 89 for "Z".
  for (int d = 0; d < 3; ++d) on[d] = panelopt(togglex + d) == togglex + d;
  hxint points = 0, lines = 0, faces = 0, volumes = 0;
  compselcount(points, lines, faces, volumes);
  if (kind == 0 || kind == attachkind::statuspoint) {
    // Only a status point can arrive here without coordinates: with kind 0 and no point, the
    // branch above has either returned or set a kind other than 0.
    if (!point) {
      refuse({" Error : Invalid initialization."});
      return;
    }
    const std::string region = selregtext(1);
    if (region.empty()) {
      refuse({" Error : Selection must be a region"});
      return;
    }
    writeline(attachline(kind, region, attachcoords(on, c), on, 0));
    return;
  }
  const std::string region = selregtext(1);
  switch (kind) {
    case attachkind::surface:
      if (faces != 1 || volumes != 0 || region.empty()) {
        refuse({" Error : Only a single mesh face can be", "         attached to a surface."});
        return;
      }
      break;
    case attachkind::curve:
    case attachkind::edge:
      // Exactly one point or exactly one line passes: one point together with one line is refused,
      // and so is any face or volume.
      if (!((points == 1 && lines == 0) || (lines == 1 && points == 0)) || faces != 0 || volumes != 0 ||
          region.empty()) {
        refuse({" Error : Only a SINGLE point or edge can", "         be interactively initialized",
                "         along a curve."});
        return;
      }
      break;
    case attachkind::bb:
      // Counts of 0 or 1 are all accepted here; a second point, line or face, or any volume, is
      // refused.
      if (points > 1 || lines > 1 || faces > 1 || volumes != 0 || region.empty()) {
        refuse({" Error : Ivalid selection to be", "         attached to a block boundary."});
        return;
      }
      break;
    default:
      // Node labels of kinds 2, 5 and 7 need no more than a region. Other kinds stop here, such as
      // 6, which pnfromlabel does take.
      if (!attachkind::nodelabel(kind)) {
        refuse({" Error : Invalid initialization."});
        return;
      }
      if (region.empty()) {
        refuse({" Error : Selection must be a region"});
        return;
      }
  }
  // The curve type matters only to a curve target, where attachline picks the command word by it.
  writeline(attachline(kind, region, target, on, gensettings().curvetype));
}

void pnfromlabel() {
  const hxint n = pickednode(-1);
  if (n <= 0) return;
  double p[3];
  const hxint kind = picklabelkind();
  if (kind == 0 || kind == attachkind::statuspoint) {
    if (!pickcoordshow(p[0], p[1], p[2], -1, 0)) return;
  } else {
    // Node labels by their picture kinds: 2 a surface's point, 5 a curve's,
    // 6 a merged node (by its number), 7 none.
    hxint a = 0, b = 0, c = 0, isname = 0;
    const std::string t = labeltext();
    // A result of 0 means the label could not be read as indices, and the node stays where it is.
    if (parseidxtext(t, a, b, c, isname) == 0) return;
    hxint pk = 0;
    switch (kind) {
      case 2: pk = ptkind::surface; break;
      case 5: pk = ptkind::curve; break;
      case 6:
        // A merged node is looked up by the first index alone and written at once, because the
        // lookup by a, b, c and point kind after the switch does not apply to it.
        if (!nodexyz(a, p)) return;
        (void)pnwrite(n, p);
        return;
      case 7: pk = ptkind::none; break;
      default: return;
    }
    if (nodecoords(a, b, c, pk, p[0], p[1], p[2]) == 0) return;
  }
  (void)pnwrite(n, p);
}

}  // namespace hx
