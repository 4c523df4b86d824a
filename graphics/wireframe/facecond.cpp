// The face conditions of the merge picture: see facecond.h.
#include "graphics/wireframe/facecond.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/hexmark.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Draws face and node conditions on the merge picture as hex marks, crosses or arrows, with a
// title and a count of degenerate faces. Marks come from the shell records walked part by part;
// crosses come from the face records of a scratch file, filtered by a code and perhaps a key. In
// both, words 0 to 3 are the corner nodes and word 4 a negative record code, with keys and real
// values held as bit patterns after it. Each scratch walk rewinds and then reads in sequence, so
// one walk must end before the next begins.
double real(hxint w) { return std::bit_cast<double>(w); }

bool counting() { return degencounting(); }
bool degenerate(const Mrgctx& c, const hxint* r) { return degenface(c, r); }

// The records part by part: f(rec, shown) with shown whether the record's
// part is shown.
template <class F>
void partrecords(const Mrgctx& c, F&& f) {
  // Records of hidden parts are passed on too, with shown false, so each caller has to test the
  // flag itself.
  forpartshells(c, [&](const hxint* rec, hxint i) { f(rec, partint(i, Partint::display) > 0); });
}

// 1500 becomes " 1.500E+03", padded to ten characters.
std::string sci(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%10.3E", v);
  return b;
}

// The cross of a face: its two diagonals, drawn only when all four corners
// are in front.
void cross(const Mrgctx& c, const hxint* r) {
  for (int k = 0; k < 4; ++k)
    if (!c.front(r[k])) return;
  drawseg(c.wx(r[0]), c.wy(r[0]), c.wx(r[2]), c.wy(r[2]));
  drawseg(c.wx(r[1]), c.wy(r[1]), c.wx(r[3]), c.wy(r[3]));
}

// Each row gives the kind asked for, the record code it matches in word 4, and whether word 5 must
// also equal the number asked for. The subjects of the keyed rows end in a space because the
// number is appended to them.
constexpr Facecondrow facerows[] = {
    {4, -7, false, "electric flux", " degenerate shell elements in electric flux"},
    {5, -1, true, "pressure ", " degenerate faces in pressure load"},
    {8, -5, false, "radiation boundary", " degenerate shell elements in radiation boundary"},
    {9, -6, false, "radiation enclosure", " degenerate shell elements in radiation enclosure"},
    {10, -3, false, "flux", " degenerate faces in flux boundary"},
    {11, -4, false, "convection boundary", " degenerate shell elements in convection boundary"},
    {21, -15, true, "symmetry plane w/failure ", " degenerate shell elements in symmetry plane w/failure"},
    {22, -12, false, "nonreflecting boundary", " degenerate faces in nonreflecting boundary"},
    {46, -16, false, "interface segments", " degenerate faces in interface segments"},
    {63, -17, false, "thermal boundary convection", " degenerate shell elements in thermal boundary convection"},
    {76, -8, true, "bulk fluid (node) ", " degenerate shell elements in bulk fluids "},
};

// The flow-solver boundary faces of one kind and key.
void bcfaces(const Mrgctx& c, hxint kind, int keyword, hxint key, const std::string& title, bool titlefirst,
             const std::string& warning, bool count) {
  const bool degen = count && counting();
  if (titlefirst) drawtitle(c, title);
  pencolor(itemcolor(3));
  bool titled = titlefirst;
  hxint ndegen = 0;
  forface4records([&](const hxint* r) {
    // The keyword counts from 1, so 7 compares r[6]; 0 takes every record of the kind and never
    // forms an index.
    if (r[4] != kind || (keyword > 0 && r[keyword - 1] != key)) return;
    // With a late title, a picture without a matching face gets none. The pen is set again
    // afterwards so that the crosses have item colour 3 whatever the title used.
    if (!titled) {
      drawtitle(c, title);
      pencolor(itemcolor(3));
      titled = true;
    }
    // Counted before the cross is tried, so a degenerate face with a corner behind the cut is
    // still in the warning.
    if (degen && degenerate(c, r)) ++ndegen;
    cross(c, r);
  });
  if (degen) degenwarning(ndegen, " degenerate shell elements in" + warning);
}

}  // namespace

const Facecondrow* facecondrow(hxint kind) {
  for (const Facecondrow& f : facerows)
    if (f.kind == kind) return &f;
  // Null tells the caller that the kind has no row; drwfacecond then draws nothing.
  return nullptr;
}

double failminstress(hxint plane) {
  // The start value doubles as the mark for "none found", which is returned as 0. Stresses of 250,
  // 0 and 180 give 180, since values that are not positive are passed over.
  double s = 3.16e18;
  forface4records([&](const hxint* r) {
    const double v = real(r[6]);
    if (r[4] == -15 && r[5] == plane && v > 0.0) s = std::min(s, v);
  });
  return s == 3.16e18 ? 0.0 : s;
}

void drwfacecond(const Mrgctx& c, hxint number, hxint kind) {
  const Facecondrow* row = facecondrow(kind);
  if (row == nullptr) return;
  const bool degen = counting();
  const double token = drawset.tokenscale;
  double m = 0.0;
  if (c.title) {
    if (kind == 5 && number < 0) {
      putmsgtext(" warning - pressure load surface " + fmti(number, 8) + " does not exist");
      return;
    }
    std::string t = kind == 21 ? row->subject : std::string("Hexmaker draw ") + row->subject;
    if (kind == 5) t += fmti(number, 8);
    if (kind == 76) t += fmti(number, 3);
    if (kind == 21) {
      // The least failure stress of this plane's records, each picture.
      const double s = failminstress(number);
      // The stress is below 3.16e18, so it takes at most 19 digits, a point and 4 decimals: 24
      // characters, within the buffer.
      char b[32];
      std::snprintf(b, sizeof b, "%12.4f", s);
      t += fmti(number, 8) + ", min. stress " + b;
    }
    drawtitle(c, t);
  }
  if (kind == 10) {
    // The flux scale: the largest value of the shown records, once a
    // picture, through the token scale once.
    partrecords(c, [&](const hxint* r, bool shown) {
      if (!shown) return;
      // A -3 record has one flux for the whole face in word 6, a -23 record one for each corner in
      // words 6 to 9. Magnitudes are compared so that a strong negative flux also sets the scale.
      if (r[4] == -3) m = std::max(m, std::fabs(real(r[6])));
      if (r[4] == -23)
        for (int k = 6; k <= 9; ++k) m = std::max(m, std::fabs(real(r[k])));
    });
    // With a largest flux of 40 and a token scale of 2, m becomes 20, and a flux of 10 is then
    // marked at size 2 * 10 / 20 = 1.
    if (token != 0.0) m /= token;
  }
  pencolor(itemcolor(3));
  hxint ndegen = 0;
  // Kinds other than 10 leave m at 0, as does a flux that is zero everywhere; dividing by 1 then
  // uses the value as it stands.
  const double scale = m == 0.0 ? 1.0 : m;
  partrecords(c, [&](const hxint* r, bool shown) {
    if (!shown) return;
    const bool taken = r[4] == row->record || (kind == 10 && r[4] == -23);
    if (!taken) return;
    // Under a keyed row, records with the number asked for get marks sized by their value, and
    // those with another number get marks of the bare token size. Only the former count as
    // degenerate.
    if (!row->keyed || r[5] == number) {
      if (degen && degenerate(c, r)) ++ndegen;
      for (int k = 0; k < 4; ++k) {
        // Corners are judged one by one, so a face partly behind the cut keeps its visible marks.
        // The test for a positive node comes first and keeps an empty corner out of the look-up.
        if (r[k] <= 0 || !c.front(r[k])) continue;
        const double v = r[4] == -23 ? real(r[6 + k]) : real(r[6]);
        drawhexmark(c.wx(r[k]), c.wy(r[k]), token * v / scale);
      }
    } else if (r[4] == row->record) {
      for (int k = 0; k < 4; ++k)
        if (r[k] > 0 && c.front(r[k])) drawhexmark(c.wx(r[k]), c.wy(r[k]), token);
    }
  });
  if (degen) degenwarning(ndegen, row->warning);
}

void drwinout(const Mrgctx& c, hxint mode) {
  // Any mode other than 1 draws the inlets. Keyword 0 means no key is compared.
  if (mode == 1) bcfaces(c, -19, 0, 0, "Hexmaker draw outlets", true, " outlets", true);
  else bcfaces(c, -20, 0, 0, "Hexmaker draw inlets", true, " inlets", true);
}

void drwfluentbc(const Mrgctx& c, hxint zone) {
  bcfaces(c, -34, 7, zone, "Hexmaker draw Fluent zone " + fmti(zone, 6), true, " Fluent Boundary Condition", true);
}

void drwstarbc(const Mrgctx& c, hxint region) {
  // The type name is that of the first record of the region.
  std::string type = "    ";
  forface4records([&](const hxint* r) {
    // Four blanks mean "not found yet". An unknown type also gives four blanks, so a later record
    // of the region can still supply the name.
    if (r[4] == -36 && r[6] == region && type == "    ") type = starcdtype(r[5]);
  });
  bcfaces(c, -36, 7, region,
          "Hexmaker draw STARCD Boundary Condition Region Id " + fmti(region, 6) + ", " + type, false, "", false);
}

void drwkivabc(const Mrgctx& c, hxint code) {
  // A code outside the table has no title and no warning name.
  std::string what, warning;
  const bool known = kivaboundary(code, what, warning);
  const std::string title = known ? "Hexmaker draw Kiva boundary " + what : "";
  // A code outside the table still gets its crosses; the title is switched off in a copy, which
  // leaves the caller's context unchanged.
  Mrgctx quiet = c;
  if (!known) quiet.title = false;
  bcfaces(quiet, -37, 6, code, title, false, warning, known);
}

void forface4records(const std::function<void(const hxint*)>& f) {
  scrfc4rew();
  // One buffer serves every record, so a callback must copy whatever it wants to keep.
  hxint rec[17];
  for (hxint r = 1; r <= mesh.nface4rec; ++r) {
    scrfc4get(rec);
    f(rec);
  }
}

std::string starcdtype(hxint t) {
  static const char* const types[17] = {"INLE", "OUTL", "SYMP", "WALL", "CYCL", "STAG", "PRES", "BAFF", "FREE",
                                        "TRAN", "ATTA", "RADI", "DEGA", "RIEM", "INTE", "NPRE", "NRST"};
  return t >= 1 && t <= 17 ? types[t - 1] : "    ";
}

bool kivaboundary(hxint code, std::string& what, std::string& warning) {
  static const char* const titles[19] = {
      "moving piston", "moving bottom face of 1st piston", "moving top face of 1st piston",
      "moving bottom face of 2nd piston", "moving top face of 2nd piston", "moving bottom face of 3rd piston",
      "moving top face of 3rd piston", "moving bottom face of 4th piston", "moving top face of 4th piston",
      "solid", "solid cylinder head", "axis", "fluid", "front periodic", "derrierre periodic", "inflow",
      "outflow", "pressure inflow", "pressure outflow"};
  static const char* const warnings[19] = {
      " Kiva moving piston", " Kiva moving bottom of piston 1", " Kiva moving top of piston 1",
      " Kiva moving bottom of piston 2", " Kiva moving top of piston 2", " Kiva moving bottom of piston 3",
      " Kiva moving top of piston 3", " Kiva moving bottom of piston 4", " Kiva moving top of piston 4",
      " Kiva boundary solid", " Kiva boundary solid cylinder head", " Kiva boundary axis", " Kiva boundary fluid",
      " Kiva boundary front periodic", " Kiva boundary derrierre periodic", " Kiva boundary inflow",
      " Kiva boundary outflow", " Kiva boundary pressure inflow", " Kiva boundary pressure outflow"};
  // Cleared before the range test, so an unknown code leaves both strings empty instead of holding
  // earlier text.
  what.clear();
  warning.clear();
  if (code < 1 || code > 19) return false;
  what = titles[code - 1];
  warning = warnings[code - 1];
  return true;
}

void drwcfxbc(const Mrgctx& c, hxint region) {
  bcfaces(c, -38, 6, region, "Hexmaker draw CFX Boundary Region", false, " CFX Boundary Region", true);
}

namespace {

// The arrows of a velocity field: vmax, the title, then each arrow.
template <class Pass, class Arrow>
void velocities(const Mrgctx& c, const char* none, const char* title, Pass&& pass, Arrow&& arrow) {
  velocityfield(none, drawset.tokenscale, pass, [&](double vmax) { drawtitle(c, title + sci(vmax)); }, arrow);
}

}  // namespace

void drwbvel(const Mrgctx& c) {
  const bool degen = counting();
  hxint ndegen = 0;
  bool second = false;
  velocities(
      c, " warning - no boundary velocities found", "Hexmaker draw boundary velocities at ",
      [&](auto&& f) {
        bvelrecords(f);
        // Set once the first walk over the records has ended, so arrow calls made during that walk
        // add nothing to the degenerate count and no face is counted twice.
        second = true;
      },
      [&](const double vel[3], const hxint* r, double g) {
        if (degen && second && degenerate(c, r)) ++ndegen;
        for (int k = 0; k < 4; ++k)
          if (!c.front(r[k])) return;
        // The arrow starts at the mean of the four corners. A repeated corner weighs double: x
        // values 0, 3, 6, 6 give 3.75.
        double ctr[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < 4; ++k) {
          ctr[0] += 0.25 * c.mx(r[k]);
          ctr[1] += 0.25 * c.my(r[k]);
          ctr[2] += 0.25 * c.mz(r[k]);
        }
        const Viewstate& v = viewstate;
        double tx, ty, td, bx, by, bd;
        // The head is offset in model space and then projected like the tail, so the arrow
        // shortens as the velocity turns towards the viewer.
        projpoint(tx, ty, td, ctr[0] + vel[0] * g, ctr[1] + vel[1] * g, ctr[2] + vel[2] * g, v.angle, v.zoom);
        projpoint(bx, by, bd, ctr[0], ctr[1], ctr[2], v.angle, v.zoom);
        drwarrowz(tx, ty, td, bx, by, bd, drawset.tokenscale);
      });
  if (degen) degenwarning(ndegen, " degenerate shell elements in boundary velocities");
}

void drwinitvel(const Mrgctx& c) {
  velocities(
      c, " warning - no initial velocities found", "Hexmaker draw initial velocities at ",
      [&](auto&& f) {
        scrncrew();
        hxint rec[10];
        for (hxint r = 1; r <= mesh.nnodecond; ++r) {
          scrncget(rec);
          if (rec[6] == 27) {
            const double vel[3] = {real(rec[2]), real(rec[3]), real(rec[4])};
            f(vel, rec);
          }
          // A record with code 60 to 65 takes the next one with it, which is read and dropped so
          // that its words are not taken for a velocity. The bound on r prevents a read past the
          // last record. If record 2 of 5 has code 60, the loop goes on at record 4.
          if (rec[6] >= 60 && rec[6] <= 65 && r < mesh.nnodecond) {
            scrncget(rec);
            ++r;
          }
        }
      },
      [&](const double vel[3], const hxint* rec, double g) {
        const hxint n = rec[0];
        if (!c.front(n)) return;
        const Viewstate& v = viewstate;
        const double b[3] = {c.mx(n), c.my(n), c.mz(n)};
        double tx, ty, td, bx, by, bd;
        projpoint(tx, ty, td, b[0] + vel[0] * g, b[1] + vel[1] * g, b[2] + vel[2] * g, v.angle, v.zoom);
        projpoint(bx, by, bd, b[0], b[1], b[2], v.angle, v.zoom);
        drwarrow2d(tx, ty, bx, by);
      });
}

void drwarrow2d(double hx, double hy, double tx, double ty) {
  const double dx = tx - hx, dy = ty - hy;
  drawseg(hx, hy, tx, ty);
  // dx and dy run from head to tail, and the barbs are that direction turned 45 degrees each way.
  // A head at (0, 0) with its tail at (10, 0) gets barbs ending at (2, 2) and (2, -2).
  drawseg(hx, hy, hx + 0.2 * (dx - dy), hy + 0.2 * (dx + dy));
  drawseg(hx, hy, hx + 0.2 * (dx + dy), hy + 0.2 * (dy - dx));
}

void drwarrowz(double x1, double y1, double d1, double x2, double y2, double d2, double size) {
  // The length includes depth, so only a true zero vector is dropped here, before the divisions by
  // l.
  const double l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (d2 - d1) * (d2 - d1));
  if (l == 0.0) return;
  drawseg(x1, y1, x2, y2);
  const double g = 0.005 * size;
  const double a = (x2 - x1) * g / l, b = (y2 - y1) * g / l;
  if (a * a + b * b > 0.0) {
    // Scales the sideways step to g however far the arrow tilts, while the step back along the
    // shaft shrinks. For size 1, a shaft of 3 across and 4 in depth has l = 5, and its barbs end
    // 0.003 back and 0.005 to each side.
    const double q = g / std::sqrt(a * a + b * b);
    drawseg(x1, y1, x1 + a - b * q, y1 + b + a * q);
    drawseg(x1, y1, x1 + a + b * q, y1 + b - a * q);
  } else {
    // Seen end on, the shaft has no direction in the window, so a level tick of g to each side
    // marks the head.
    drawseg(x1, y1, x1 + g, y1);
    drawseg(x1, y1, x1 - g, y1);
  }
}

}  // namespace hx
