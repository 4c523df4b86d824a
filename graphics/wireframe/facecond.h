// The face conditions of the merge picture, from the 4-node face records:
// the markers of the face-condition kinds sized by their values, the faces
// of the flow-solver boundaries drawn as crosses, the boundary and initial
// velocities as arrows, and the two arrows they draw with. Degenerate faces
// are counted while a condition entry was added since the last picture
// (setting 47), and reported after the drawer.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>

#include "core/types.h"
#include "graphics/devices/picout.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/mrgctx.h"
#include "input/message.h"
#include "part/meshcounts.h"

namespace hx {

// Every 4-node face record in file order.
void forface4records(const std::function<void(const hxint*)>& f);

// The boundary velocities of the 4-node face records (kind -18, words 7 to
// 9): f(velocity, record) for each.
template <class F>
void bvelrecords(F&& f) {
  forface4records([&](const hxint* r) {
    if (r[4] != -18) return;
    const double vel[3] = {std::bit_cast<double>(r[6]), std::bit_cast<double>(r[7]), std::bit_cast<double>(r[8])};
    f(static_cast<const double*>(vel), r);
  });
}

// The arrows of a velocity field: pass(g) calls g(velocity, record) for
// each of its velocities. With none, the message none; else its largest
// magnitude M (1 when none exceeds 3.16e-18) to title(M), the marker
// colour, and a second pass with arrow(velocity, record, k), k = 0.02 / M
// token / the view's scale and zoom (the model length of a
// velocity's arrow per unit of it).
template <class Pass, class Title, class Arrow>
void velocityfield(const char* none, double token, Pass&& pass, Title&& title, Arrow&& arrow) {
  double vmax = 0.0;
  hxint found = 0;
  pass([&](const double v[3], const hxint*) {
    const double s = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    vmax = std::max(vmax, s > 0.0 ? std::sqrt(s) : 0.0);
    ++found;
  });
  if (found == 0) {
    putmsgtext(none);
    return;
  }
  if (vmax <= 3.16e-18) vmax = 1.0;
  title(vmax);
  pencolor(itemcolor(3));
  const Viewstate& v = viewstate;
  const double norm = v.zoom * v.scale;
  const double g = 0.02 / vmax * token / (norm != 0.0 ? norm : 1.0);
  pass([&](const double vel[3], const hxint* rec) { arrow(vel, rec, g); });
}

// A face condition of a display kind as the merge pictures draw it: its
// record kind, whether the entry's number keys the records (word 6), the
// subject its heading names and the degenerate-face warning's text.
struct Facecondrow {
  hxint kind, record;
  bool keyed;
  const char* subject;
  const char* warning;
};
// The row of a display kind (4, 5, 8, 9, 10, 11, 21, 22, 46, 63, 76), else
// nullptr.
const Facecondrow* facecondrow(hxint kind);
// The least positive failure stress of the faces of symmetry plane n with
// failure (0 when none has one), found afresh each picture.
double failminstress(hxint plane);

// The face conditions of a display kind (4, 5, 8, 9, 10, 11, 21, 22, 46, 63,
// 76), number the key of the keyed kinds.
void drwfacecond(const Mrgctx& c, hxint number, hxint kind);
// Outlets (mode 1) or inlets, Fluent zones, STAR-CD regions, Kiva
// boundaries, CFX regions.
void drwinout(const Mrgctx& c, hxint mode);
void drwfluentbc(const Mrgctx& c, hxint zone);
void drwstarbc(const Mrgctx& c, hxint region);
void drwkivabc(const Mrgctx& c, hxint code);
void drwcfxbc(const Mrgctx& c, hxint region);
// What both pictures' markers of those boundaries share: the 4-letter name
// of a STAR-CD boundary type
// ("    " outside 1..17); a Kiva boundary type's words after "Kiva
// boundary " in a heading and its warning suffix (false outside 1..19).
std::string starcdtype(hxint t);
bool kivaboundary(hxint code, std::string& what, std::string& warning);
// Boundary velocities of the faces, initial velocities of the nodes.
void drwbvel(const Mrgctx& c);
void drwinitvel(const Mrgctx& c);
// A flat arrow from its head back to its tail; an arrow from point 2 to its
// head at point 1 whose head shrinks as it turns into the depth.
void drwarrow2d(double hx, double hy, double tx, double ty);
void drwarrowz(double x1, double y1, double d1, double x2, double y2, double d2, double size);

}  // namespace hx
