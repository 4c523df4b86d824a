// The redraw dispatch: see redraw.h.
#include "graphics/display/redraw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/wireframe/bbwire.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/mrgitems.h"
#include "graphics/display/grafpar.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/wireframe/partwire.h"
#include "graphics/devices/picout.h"
#include "graphics/wireframe/pointitems.h"
#include "graphics/view/projscene.h"
#include "graphics/view/projpart.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/wireframe.h"
#include "graphics/devices/zbufseg.h"
#include "graphics/view/zrange.h"
#include "input/picstate.h"
#include "part/meshcounts.h"
#include "part/partidx.h"

namespace hx {

// The label kinds of the part picture: the shared display list, unless it
// holds the exploded display.
std::vector<hxint> partlabels() {
  // Only the front entry is tested, so the exploded display counts only when it comes first. The
  // result is a copy: partdraw can walk it while later changes to drawset.kinds leave it alone.
  const std::vector<hxint>& k = drawset.kinds;
  if (k.empty() || k.front() == displistexplode) return {};
  return k;
}

namespace {

// Replaces the whole state. Callers take a copy, change a field and hand it back; the read-only
// name redrawstate refers to the same object, so references already held see the new values at
// once.
void setredrawstate(const Redrawstate& s) { graphics::redrawstate = s; }

// The pointers start null, and the drawing code tests a hook before it calls it, so a redraw
// before registration leaves out that step.
Redrawhooks hooks;

constexpr hxint minsegments = 4096;  // the least capacity of a segment store

void text(double x, double y, std::string_view t) { picdrawtext(x, y, t, 0); }

// A hidden-line pass into a store that grows 6.25 times while it overflows,
// from at least minsegments.
template <class Pass, class Room>
void hlpass(hxint capacity, Pass&& pass, Room&& room) {
  // The floor matters because growth is by multiplication: a capacity of 0 would stay 0 and the
  // loop would not end. From 100 the capacities tried are 4096, 25600 and 160000. The loop ends
  // only when the pass clears overflow, and room gets the new capacity before the pass runs again.
  capacity = hlcapacity(capacity);
  bool overflow = true;
  for (;;) {
    pass(capacity, overflow);
    if (!overflow) return;
    capacity = static_cast<hxint>(static_cast<double>(capacity) * 6.25);
    room(capacity);
  }
}

// The part table's node coordinates of the parts already built (the merged
// node table), for their labels.
void builtpartlabels(bool title) {
  // Without at least one row, or with a work array shorter than the whole table, there is nothing
  // to label and the columns are not touched.
  const hxint rows = parmget(parm::nodesize);
  if (rows < 1 || walen(wa::work7) < nodecols * rows) return;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  // Column positions count from 1, hence the -1; the 64-bit words of a coordinate column are read
  // in place as doubles.
  auto col = [&](Nodecol c) { return reinterpret_cast<const double*>(t + nodecolpos(rows, c, 1) - 1); };
  // The label count is the smaller of the table's rows and the mesh's nodes, so the columns are
  // not read past their last row.
  drwpartlblp(col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), std::min(rows, mesh.nnode), title);
}

// Everything between picopen and picclose goes into one picture, later items over earlier ones:
// titles, mesh, outlines, surfaces, regions, curves, labels, then triad and axes. ch is the
// character height in window units and spaces the title lines.
void partdraw(double ch) {
  const Redrawstate& s = redrawstate;
  const std::vector<hxint> labels = partlabels();
  picopen();
  if ((s.titleflag & 1) != 0) {
    pencolor(1);
    // The title sits one character height below the top and the caption two: with ch 0.02 they are
    // at 0.98 and 0.96.
    if (titles.piclen > 0) text(0.01, 1.0 - ch, trimmed(titles.picture, 80));
    // A block part's label pictures carry their own captions; a plate's
    // those of its curves and curve points.
    const bool captioned =
        s.plate == 1 ? std::find_if(labels.begin(), labels.end(), [](hxint k) { return k == 51 || k == 53; }) !=
                           labels.end()
                     : !labels.empty();
    // The general caption takes the line that a label picture's own caption would use, so it is
    // written only when no such caption is due.
    if (!captioned) text(0.01, 1.0 - 2.0 * ch, "Hexmaker draw");
  }
  pencolor(itemcolor(1));
  // The part count doubles as the number of the open part, the highest one, and its mesh is left
  // out when that part is not shown.
  if (s.meshflag == 1 && partshown(parmget(parm::nparts))) {
    if (idxtab.nodestep == 1) drwpartmesh();
    else if (idxtab.nodestep == 2) drwpartmesh2();
    if (s.facelists[0] + s.facelists[1] + s.facelists[2] >= 1)
      drwfacelist(s.facelists[0], s.facelists[1], s.facelists[2]);
  }
  pencolor(6);
  // Both hooks are needed: the outlines are drawn into the rectangle that picviewport fills in.
  if (hooks.drawoutlines != nullptr && hooks.picviewport != nullptr) {
    double x0 = 0.0, y0 = 0.0, w = 0.0, h = 0.0;
    hooks.picviewport(x0, y0, w, h);
    hooks.drawoutlines(x0, y0, w, h);
  }
  pencolor(itemcolor(3));
  for (hxint n = 1; n <= nsurf; ++n) {
    // Undefined surfaces (type below 1) and those whose display word is 0 are passed over; the
    // show and hide words write that display word.
    if (srftype(n) < 1 || srfentryword(n, srfword::display) == 0) continue;
    const hxint t = srftype(n);
    if (t == 24 || t == 61) drwquads(n);
    else if (t == 15 || t == 27 || t == 28 || t == 62) s.patchoutline == 1 ? drwpolys(n) : drwgridthin(n, 0);
    else drwgrid(n, 0);
  }
  if (s.meshflag == 1 && s.plate != 1 && partwireready(false)) drwbbregions(openpartgrid());
  pencolor(7);
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c)
    if (!crv3dpoints(c).empty()) drwpolyz(c);
  // The point-set editor's fitted grid, every line, and its boundaries.
  drawfitsurf(1);
  if (!labels.empty()) {
    const hxint saved = redrawstate.titleflag;
    // A label picture writes its own title only when it is the sole kind. With kinds 47 and 51
    // both get false, and the common caption after the loop takes the line instead.
    const bool title = labels.size() < 2 && (saved & 1) != 0;
    for (const hxint k : labels) {
      switch (k) {
        case 47: drawsrf(title); break;
        case 48: drawsrfpts(title); break;
        case 49: drawsrfedge(title); break;
        case 51: drawcrv3d(title); break;
        case 53: drawcrvpts(title); break;
        case 57: builtpartlabels(title); break;
        case 77: drawbb(title); break;
        default: break;
      }
    }
    if (labels.size() >= 2 && (saved & 1) != 0) {
      pencolor(1);
      text(0.01, 1.0 - 2.0 * ch, "Hexmaker Multiple Labels");
    }
  }
  if (grafpar.triad == 1) drwtriad("X", "Y", "Z");
  if (s.axes >= 1) {
    pencolor(itemcolor(2));
    drwaxisticks();
  }
  picclose();
  if (hooks.ismainwin != nullptr && hooks.ismainwin()) compwindow(-2);
}

// Opens the computational picture and leaves it open; compend must follow once the caller has
// drawn its contents.
void compframe() {
  picopen();
  if (uihooks.compwinframe != nullptr) uihooks.compwinframe();
  if (uihooks.compwinredraw != nullptr) uihooks.compwinredraw(1, 1);
  if (redrawstate.ijklabels == 1) drwijklabels();
}

void compend() {
  picclose();
  if (hooks.xnoop != nullptr) hooks.xnoop();
  compwindow(-3);
  if (uihooks.winflush != nullptr) uihooks.winflush(1);
}

}  // namespace

void redrawpartmesh(hxint nodes) {
  Redrawstate& s = graphics::redrawstate;
  s.meshflag = 1;
  s.plate = 0;
  s.partnodes = nodes;
}
// The plate flag is set after the call because redrawpartmesh clears it.
void redrawplatemesh(hxint nodes) {
  redrawpartmesh(nodes);
  graphics::redrawstate.plate = 1;
}
void redrawpartdrawn(bool phys, bool comp) {
  Redrawstate& s = graphics::redrawstate;
  if (phys) s.partpicstate = 2;
  if (comp) s.compkind = 2;
}
void redrawpartkinds(hxint phys, hxint comp) {
  Redrawstate& s = graphics::redrawstate;
  if (phys != 0) s.partpicstate = phys;
  if (comp != 0) s.compkind = comp;
}
// Clears the kinds directly, since redrawpartkinds takes 0 to mean no change.
void redrawpartnone() {
  Redrawstate& s = graphics::redrawstate;
  s.partpicstate = 0;
  s.compkind = 0;
}
void redrawmergedrawn(hxint state) { graphics::redrawstate.mrgpicstate = state; }
void setfacelists(hxint n4, hxint n8, hxint n12) {
  hxint* f = graphics::redrawstate.facelists;
  f[0] = n4;
  f[1] = n8;
  f[2] = n12;
}
void redrawstatereset() { graphics::redrawstate = Redrawstate{}; }

void setpartpicsetup(void (*f)()) { hooks.partpicsetup = f; }

void picklabelstart() {
  if (hooks.picklabelnew != nullptr) hooks.picklabelnew();
}
// The part phase registers partpicsetup separately. Keeping it across the assignment lets the two
// registrations come in either order; the value in h is ignored.
void setredrawui(const Redrawhooks& h) {
  auto* keep = hooks.partpicsetup;
  hooks = h;
  hooks.partpicsetup = keep;
}

// The hooks are listed by hand, so a field added to Redrawhooks needs its own line here to be
// checked.
void redrawhooksmissing(Hooknames& m) {
  hookneed(m, "redraw.partpicsetup", hooks.partpicsetup);
  hookneed(m, "redraw.picklabelnew", hooks.picklabelnew);
  hookneed(m, "redraw.drawoutlines", hooks.drawoutlines);
  hookneed(m, "redraw.ismainwin", hooks.ismainwin);
  hookneed(m, "redraw.picviewport", hooks.picviewport);
  hookneed(m, "redraw.charsize", hooks.charsize);
  hookneed(m, "redraw.xnoop", hooks.xnoop);
}

hxint hlcapacity(hxint raw) { return std::max(raw, minsegments); }

// The initialiser reads the present width before the body changes it. As a local object it
// restores that width on early returns too.
Picwidth::Picwidth() : saved(xlinewidthnow()) { xsetlinewidth(redrawwidth(picout.linethick)); }
Picwidth::~Picwidth() { xsetlinewidth(saved); }

// Rounding comes first: 1.4 gives 1, while 1.5 rounds to 2 and stays 2.
hxint redrawwidth(double thickness) {
  const hxint w = static_cast<hxint>(std::llround(thickness));
  return w < 2 ? 1 : w;
}

void redrawmerge() {
  Redrawstate s = redrawstate;
  if (s.mrgproject != 0) {
    // The merge picture's projection belongs to the merge phase, which
    // projects its scene again before it draws: only the flag is cleared.
    s.mrgproject = 0;
    setredrawstate(s);
  }
  const Picwidth width;
  switch (s.mrgpicstate) {
    case 1: drawmerge(grafpar.backplane); break;
    case 4: dispmerge(); break;
    case 5: drawmerge(1); break;
    case 6: viewmerge(1); break;
    default: break;
  }
}

void redrawpart(std::string_view window) {
  // A reference to the live state, not a copy: fields read after a drawing call show what that
  // call has changed.
  const Redrawstate& s = redrawstate;
  if (window == "p") {
    const Picwidth width;
    if (vpselect(1) == 0) return;
    if (hooks.picklabelnew != nullptr) hooks.picklabelnew();
    double cw = 0.0, ch = 0.0;
    if (hooks.charsize != nullptr) hooks.charsize(cw, ch);
    if (s.partpicstate == 6) {
      viewpart();
    } else if (s.partpicstate == 4) {
      // Set-up and the wire picture run only while partsetup is 1. The flag is cleared after the
      // passes, so the next redraw starts at disppart.
      if (s.partsetup == 1) {
        if (hooks.partpicsetup != nullptr) hooks.partpicsetup();
        drawpart();
      }
      disppart();
      const hxint n = s.partnodes;
      // The segment area: the stored picture data of the window.
      const hxint area = zbufsegsize(1, 2);
      auto room = [n](hxint cap) { zbufsegroom(1, 14 * n + cap, 2); };
      // The area starts with 14 words a node; the rest holds segments of 5 words. An area of 64000
      // words with 1000 nodes gives a first capacity of 10000.
      hlpass((area - 14 * n) / 5, hlphysmesh, room);
      hlpass((area - 14 * n) / 5, hlphyslines, room);
      if (hooks.ismainwin != nullptr && hooks.ismainwin()) compwindow(-2);
      // The copy is taken after the passes, so anything they put into the state survives the write
      // back; a copy from before would undo it.
      Redrawstate t = redrawstate;
      t.partsetup = 0;
      setredrawstate(t);
    } else if (s.partpicstate == 2) {
      partdraw(ch);
    }
    return;
  }
  if (window != "c") return;
  const Picwidth width;
  if (vpselect(2) == 0) return;
  const hxint n = s.partnodes;
  // With idxrefresh set the hidden-line picture is computed anew; otherwise the next branch only
  // redraws the stored segments.
  if (s.compkind == 4 && s.idxrefresh != 0) {
    compviewfit();
    compframe();
    hlcompfill();
    if (s.comptriad == 1) dsptriad();
    compend();
    auto room = [n](hxint cap) { waensuremin(wa::hidline37, 8 * n + cap); };
    hlpass((walen(wa::hidline37) - 8 * n) / 5, hlcompedges, room);
    hlpass((walen(wa::hidline37) - 8 * n) / 5, hlcomplines, room);
    Redrawstate t = redrawstate;
    t.idxrefresh = 0;
    setredrawstate(t);
  } else if (s.compkind == 4) {
    compframe();
    if (s.comptriad == 1) drwtriad("I", "J", "K");
    // The window's store: the edge and node ranges (8 words a node), then
    // the stored pieces.
    Redrawstate t = redrawstate;
    const hxint base = wabase(wa::hidline37);
    // The stored pieces are drawn only if the array really holds them: 1000 nodes and 2000
    // segments need 8000 + 10000 = 18000 words. Otherwise just the frame and triad appear.
    if (walen(wa::hidline37) >= 8 * n + 5 * t.segcount)
      segredraw(t.segmap, t.segcount, t.segcount, reinterpret_cast<double*>(wordptr(base) + 8 * n));
    // segredraw rescales the segments in place and marks the mapping in t as current. Without this
    // write back the next redraw would scale them a second time.
    setredrawstate(t);
    compend();
  } else if (s.compkind == 2) {
    compframe();
    if (s.comptriad == 1) drwtriad("I", "J", "K");
    pencolor(itemcolor(1));
    drwpartsel();
    compend();
  }
}

void segredraw(double map[8], hxint ndraw, hxint nscale, double* segs) {
  bool changed = false;
  for (int k = 0; k < 4; ++k) changed = changed || map[2 * k] != map[2 * k + 1];
  const double xs0 = map[0], xc0 = map[1], ys0 = map[2], yc0 = map[3];
  const double xs1 = map[4], xc1 = map[5], ys1 = map[6], yc1 = map[7];
  // A stored extent of zero leaves the segments as they are.
  if (changed && xs1 != xs0 && ys1 != ys0) {
    // A linear map from the stored range to the current one. With x stored over 0 to 10 and now
    // over 5 to 10, fx is 0.5 and x = 4 becomes 5 + 4 * 0.5 = 7.
    const double fx = (xc1 - xc0) / (xs1 - xs0), fy = (yc1 - yc0) / (ys1 - ys0);
    for (hxint k = 0; k < nscale; ++k) {
      double* s = segs + 5 * k;
      s[0] = xc0 + (s[0] - xs0) * fx;
      s[2] = xc0 + (s[2] - xs0) * fx;
      s[1] = yc0 + (s[1] - ys0) * fy;
      s[3] = yc0 + (s[3] - ys0) * fy;
    }
    // The stored mapping now equals the current one, so the segments are not scaled again until
    // the window's mapping changes.
    for (int k = 0; k < 4; ++k) map[2 * k] = map[2 * k + 1];
  }
  hxint last = -1;
  for (hxint k = 0; k < ndraw; ++k) {
    const double* s = segs + 5 * k;
    // The colour index is kept as a double, so it is rounded to the nearest whole number; a
    // segment with an index below 1 is not drawn.
    const hxint c = static_cast<hxint>(s[4] + 0.5);
    if (c < 1) continue;
    // The pen changes only when the index differs from that of the last drawn segment; the start
    // value -1 makes the first one set it.
    if (c != last) pencolor(itemcolor(c));
    last = c;
    xdrawline(s[0], s[1], s[2], s[3]);
  }
}

}  // namespace hx
