// Listings of the defined geometry: see geomlist.h.
#include "main/geomlist.h"

#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/srfcomp.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/bbstore.h"

namespace hx {

namespace {

// The warning in lcsd spells this limit out as 5000, so the two must change together.
constexpr hxint compositemax = 5000;

std::string e12(double v) { return fmtpe(v, 12, 5); }

// Formats three consecutive parameters: from = 4 prints parameters 4, 5 and 6.
std::string triple(std::string_view head, const Srfentry& e, hxint from) {
  return std::string(head) + "(" + e12(e.parm(from)) + "," + e12(e.parm(from + 1)) + "," +
         e12(e.parm(from + 2)) + ")";
}

// The type name of a surface listing and its detail lines.
std::string_view typename_(hxint t) {
  // Single type numbers are settled here, and the families that span a range of numbers after the
  // switch. The article is part of each name because the listing puts the text straight after
  // "is".
  switch (t) {
    case 1: return "a parabolic";
    case 2: return "a function";
    case 3: case 70: return "a rotated curve";
    case 4: return "an extruded curve";
    case 5: return "a spherical";
    case 6: return "an elliptic";
    case 7: return "a mesh";
    case 9: return "a planar";
    case 10: return "a composite";
    case 11: return "a cylindrical";
    case 12: return "a conic";
    case 13: return "a ruled 2d";
    case 14: return "a toroidal";
    case 15: return "a bounded planar";
    case 17: return "a swept";
    case 19: return "an Implicit Plane";
    case 20: return "an IGES plane";
    case 21: return "an interpolated";
    case 22: return "a rule 3d";
    case 24: case 61: return "a polygon";
    case 25: return "a pipe";
    case 26: return "a blended curve";
    case 27: return "a trimmed NURBS";
    case 28: return "a trimmed IGES";
    case 29: return "a cubic spline";
    case 62: return "an interp. trimmed";
    default: break;
  }
  // For example, type 35 is a NURBS and type 50 a non-NURBS IGES. Numbers in no range, such as 8,
  // 23 or 60, end as unknown.
  if (t == 16 || (t >= 30 && t <= 44)) return "a NURBS";
  if (t == 18 || (t >= 45 && t <= 59)) return "a non-NURBS IGES";
  if (t >= 71 && t <= 86) return "a Hermite spline";
  if (t >= 87 && t <= 101) return "a cubic spline";
  return "an unknown";
}

// Prints the lines that suit type t. The same parameter positions mean different things by type: 1
// to 3 are an axis point, a centre or an offset, so a new type needs its own case unless the
// offset line alone describes it.
void details(hxint s, hxint t, const Srfentry& e) {
  auto line = [](const std::string& l) { putmsgtext(l); };
  // These texts are built before the type is looked at, so parameters 1 to 6 are read for every
  // surface listed, composites included.
  const std::string axis = triple("    with axis through ", e, 1), dir = triple("    direction vector ", e, 4),
                    off = triple("    offset by ", e, 1);
  auto coeffs = [&](hxint from, int n) {
    std::string l = "    coefficients ";
    for (int k = 0; k < n; ++k) {
      l += e12(e.parm(from + k));
      // Commas separate the values, and a group of three also ends with one: three coefficients
      // print as a,b,c, and four as a,b,c,d.
      if (k + 1 < n || n == 3) l += ",";
    }
    return l;
  };
  switch (t) {
    case 1: line(axis); line(dir); line(coeffs(7, 3)); return;
    // The curve number is held among the real parameters, so srfint turns it back into an integer.
    // It sits at 7 for a rotated curve and at 13 for an extruded one.
    case 3: case 70: line(axis); line(dir); line("    curve number " + fmti(srfint(e.parm(7)), 8)); return;
    case 4: line(off); line(dir); line("    curve number " + fmti(srfint(e.parm(13)), 8)); return;
    case 5: line(triple("    centered at ", e, 1)); line("    radius " + e12(e.parm(4))); return;
    case 6:
      line(triple("    centered at ", e, 1));
      line(dir);
      line("    radii " + e12(e.parm(7)) + "," + e12(e.parm(8)));
      return;
    case 9: line(off); line(dir); return;
    case 10: {
      std::string l;
      for (hxint k = 1; k <= srfmembercount(e); ++k) {
        l += fmti(srfmember(e, k), 7);
        // A row is written after every sixth member and after the last, so 8 members give rows of
        // 6 and 2.
        if (k % 6 == 0 || k == srfmembercount(e)) {
          line("    surfaces " + l);
          l.clear();
        }
      }
      return;
    }
    case 11: line(axis); line(dir); line("    radius " + e12(e.parm(7))); return;
    case 12: line(axis); line(dir); line("    angle " + e12(e.parm(8))); return;
    case 14:
      line(axis);
      line(dir);
      line("    distance alng axis " + e12(e.parm(8)));
      line("    radii " + e12(e.parm(7)) + "," + e12(e.parm(9)));
      return;
    case 19: case 20: line(off); line(coeffs(4, 4)); return;
    default: break;
  }
  // Named types without a case above get just the offset line, and unknown ones get nothing. The
  // test compares the text, so rewording "an unknown" in typename_ must be matched here.
  if (typename_(t) != "an unknown") line(off);
  (void)s;
}

// Lines of up to 8 numbers in 6 columns after two blanks.
void numberlines(const std::vector<hxint>& v) {
  std::string l;
  for (std::size_t k = 0; k < v.size(); ++k) {
    l += fmti(v[k], 6);
    // One test covers the full row and the end of the list, so 16 numbers give two lines with no
    // blank third, and 10 give rows of 8 and 2. An empty list prints nothing, which lets callers
    // pass one after their "none found" message.
    if ((k + 1) % 8 == 0 || k + 1 == v.size()) {
      putmsgtext("  " + l);
      l.clear();
    }
  }
}

void sdinfo() {
  uptoken();
  listsurfaces();
}

void cdinfo() {
  uptoken();
  listcurves3d();
}

void lasd() {
  // The extents of surfaces shown but not placed yet, so that they count
  // as active without a picture.
  surfextentshown();
  putmsgtext(" List Of Active Defined Surfaces");
  std::vector<hxint> v;
  // A type below 1 marks an empty number. Composites are left out even when their display word is
  // 1.
  for (hxint s = 1; s <= nsurf; ++s)
    if (srftype(s) >= 1 && srftype(s) != stype::composite && srfentryword(s, srfword::display) == 1)
      v.push_back(s);
  if (v.empty()) putmsgtext("  no active surfaces found");
  numberlines(v);
}

void lacd() {
  putmsgtext(" List Of Active Defined 3D Curves");
  std::vector<hxint> v;
  // Curve c has its record of crv3dwords words after those of the c - 1 curves before it, and the
  // crv3dword constants pick a word inside it. The point count must be at least 1, so a number
  // without points is not listed.
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c)
    if (waint(wa::c3dptr, crv3dwords * (c - 1) + crv3dword::npoints) >= 1 &&
        waint(wa::c3dptr, crv3dwords * (c - 1) + crv3dword::display) == 1)
      v.push_back(c);
  if (v.empty()) putmsgtext("  no active 3D curves found");
  numberlines(v);
}

void lcsd() {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" component surface number:", r, n) != Status::ok) return;
  // The range is tested first, so srftype is not asked about a number outside the table.
  if (n < 1 || n > nsurf || srftype(n) < 1)
    return putmsgtext(" warning - surface number " + fmti(n, 6) + " is not defined");
  if (srftype(n) == stype::composite)
    return putmsgtext(" warning - composite surfaces are not allowd with this command");
  std::vector<hxint> v;
  hxint count = 0, overflow = 0;
  // The search gets compositemax as its limit, and an overflow of 1 adds the note that the list
  // was cut short.
  srfincomp(n, compositemax, v, count, overflow);
  if (count == 0) return putmsgtext("  no composite surfaces contain " + fmti(n, 6));
  putmsgtext("  " + fmti(count, 6) + " composite surfaces contain " + fmti(n, 6));
  if (overflow == 1) putmsgtext(" warning - only the first 5000 listed");
  numberlines(v);
}

constexpr Gcmd commands[] = {
    {"sdinfo", taken<sdinfo>}, {"cdinfo", taken<cdinfo>}, {"lasd", taken<lasd>},
    {"lacd", taken<lacd>},     {"lcsd", taken<lcsd>},
};

}  // namespace

// Walks all numbers up to nsurf and skips the empty ones, so the numbers shown may have gaps.
void listsurfaces() {
  bool any = false;
  for (hxint s = 1; s <= nsurf; ++s) {
    const hxint t = srftype(s);
    if (t <= 0) continue;
    any = true;
    char name[19];
    // The longest type name, "an interp. trimmed", has 18 characters and fits. A longer new name
    // needs a wider field here and in the message below.
    putfield(name, 19, typename_(t));
    putmsgtext(" surface number " + fmti(s, 6) + " is " + std::string(name, 19) + " surface");
    details(s, t, srfentryof(s));
    const Srfkey k = srfkeyof(s);
    // A first key word of 0 means the surface has no name, and the line is left out.
    if (k.w1 != 0) putmsgtext("    surface name: " + srfkeytext(k));
  }
  if (!any) putmsgtext(" There are no surfaces");
}

void listcurves3d() {
  // Collected in a pass of its own so that the heading appears only when at least one curve has
  // points.
  std::vector<hxint> defined;
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c)
    if (!crv3dpoints(c).empty()) defined.push_back(c);
  if (defined.empty()) return putmsgtext(" There are no 3D curves");
  putmsgtext(" 3D CURVE INFORMATION");
  for (const hxint c : defined) {
    const std::vector<double> p = crv3dpoints(c);
    // The points come as one flat run of x, y, z values, so 12 values make 4 points.
    const hxint n = static_cast<hxint>(p.size()) / 3;
    char len[10];
    realfmt10(len, polylen3(p.data(), n));
    putmsgtext("  curve " + fmti(c, 6) + " has " + fmti(n, 6) + " points, " +
               fmti(waint(wa::c3dptr, crv3dwords * (c - 1) + crv3dword::nsegs), 6) +
               " segments and length " + std::string(len, 10));
  }
}

void listbbmasters() {
  // The highest number used may exceed the records the array holds. With a highest of 9 and room
  // for 6 records the loop stops at 6, which keeps the reads inside the array.
  const hxint nb = std::min(bbstorage.highest, walen(wa::bbifint) / bbrec::words);
  if (nb < 1) return putmsgtext(" There are no block boundary interfaces");
  bool head = false;
  for (hxint v = 1; v <= nb; ++v) {
    // A master: its node-step word 10 s - 9 (1 or 11), which every master
    // has, registered by a part or typed.
    if (bbrecword(v, bbrec::form) % 10 != 1) continue;
    const hxint m = bbrecword(v, bbrec::m), n = bbrecword(v, bbrec::n);
    if (m <= 0 || n <= 0) continue;
    // The title waits for the first master that has both node counts, so a table without one
    // prints nothing.
    if (!head) putmsgtext(" Master Block Boundary Interface Table");
    head = true;
    putmsgtext(" BB number " + fmti(v, 6) + " is " + fmti(m, 6) + " by " + fmti(n, 6) + " nodes");
  }
}

Gtable geomlisttable() { return commands; }

}  // namespace hx
