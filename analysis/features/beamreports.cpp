// The beam section reports: "lsbsd" lists every section on one line with
// the name of its kind; "bsinfo" prints one section's record under the
// labels of its kind, with its curve data and its stress-point data. Both
// only read the records of "bsd" (beamsects.h) and their blocks.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/features/beamsects.h"
#include "analysis/features/featdefs.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"

namespace hx {

namespace {

using namespace bsd;

// The sections the table holds.
hxint sectioncount() { return std::min(featcounts.bsd, walen(wa::beamxsect) / recwords); }

// A real value field: 10 characters, the unset value as NULL.
std::string real10(double v) {
  // The length is passed to the string, so the ten characters need no terminating null.
  char f[10];
  realfmt10(f, v);
  return std::string(f, 10);
}
// The field of the mean of two words.
std::string mean10(double a, double b) { return real10((a + b) * 0.5); }
// An integer value field of a label line: 8 characters and two blanks.
std::string int10(hxint v) { return fmti(v, 8) + "  "; }
// Text left-justified in w characters.
std::string left(std::string_view text, std::size_t w) {
  // Longer text is cut and shorter text filled with blanks: "ABAQUS Box" in 19 characters gets
  // nine of them, which keeps whatever follows in its column.
  std::string s(text.substr(0, std::min(text.size(), w)));
  s.resize(w, ' ');
  return s;
}

// Returns void, so a report can print a last message and leave in one return statement.
void put(const std::string& line) { putmsgtext(line); }

// The names of the kinds 0 and 3 to 30 in the listing ("" for 1 and 2,
// named by their shape), and of the ABAQUS shapes 7 to 16.
constexpr std::string_view kindnames[31] = {"Generic",
                                            "",
                                            "",
                                            "MARC 13 - Open Section Thin-Walled",
                                            "MARC 14 - Thin-Walled w/o Warping",
                                            "MARC 25 - Thin-Walled",
                                            "MARC 31 - Elastic Curved Pipe",
                                            "MARC 52 - Elastic",
                                            "MARC 76 - Thin-Walled w/o Warping",
                                            "MARC 79 - Thin-Walled w/  Warping",
                                            "MARC 98 - Elastic w/ Transverse Shear",
                                            "NASTRAN Beam",
                                            "NASTRAN Offset Rods",
                                            "NASTRAN Curved Beam",
                                            "NASTRAN Elbow/Curved Pipe",
                                            "NASTRAN Simple Bar",
                                            "NASTRAN Rod",
                                            "NASTRAN Tube",
                                            "ANSYS Elastic Beam",
                                            "ANSYS Spar",
                                            "ANSYS Tension/Compression Spar",
                                            "ANSYS Thin Walled Plastic Beam",
                                            "ANSYS Thermal Bar",
                                            "ANSYS Tapered Unsymmetrical Beam",
                                            "LS-DYNA W-section beam",
                                            "LS-DYNA C-section beam",
                                            "LS-DYNA angle section beam",
                                            "LS-DYNA T-section beam",
                                            "LS-DYNA rectangular tubing beam",
                                            "LS-DYNA Z-section beam",
                                            "LS-DYNA trapezoidal section beam"};
// The index is the shape less 7, so shape 8 is the box. Test with isshape before indexing.
constexpr std::string_view shapenames[10] = {"ABAQUS Pipe",      "ABAQUS Box",     "ABAQUS Cirle",
                                             "ABAQUS I-Beam",    "ABAQUS Rectangle", "ABAQUS Hexagon",
                                             "ABAQUS Elbow",     "ABAQUS Trapezoid", "ABAQUS L-Section",
                                             "ABAQUS Arbitrary"};

bool isabaqus(hxint kind) { return kind == 1 || kind == 2; }
// These bounds match the ten entries of shapenames. A further shape needs both changed, and its
// own lines in abaqusreport.
bool isshape(hxint shape) { return shape >= 7 && shape <= 16; }

// The section's record, and its curve data CV(c, r) and stress-point data
// SP(t, i) in the cross-section data. An entry outside that array reads as
// unset, and so does every entry of a block the record does not name.
struct Report {
  // s must stay the first member: members are initialized in the order of their declaration, and
  // list and block are read through it.
  Section s;
  hxint list, block;
  explicit Report(hxint n) : s{n}, list(whole(s.get(21))), block(whole(s.get(23))) {}
  double w(hxint k) const { return s.get(k); }
  bool set(hxint k) const { return s.get(k) != unset; }
  static double data(hxint b, hxint k) {
    const hxint len = walen(wa::beamxdata);
    // Entry k counts from 1 after offset b: with len 100 and b 90, k may be 1 to 10. Comparing k
    // with len - b, not b + k with len, avoids an overflow of the sum when k is very large.
    if (b < 0 || b >= len || k < 1 || k > len - b) return unset;
    return wareal(wa::beamxdata, b + k);
  }
  // c is the offset of a column and r the row from 1. Columns start 25 words apart, so cv(25, 1)
  // is entry 26 of the block. The meaning of a column depends on the kind: 225 is a lumped area
  // for NASTRAN kind 12 but part of a slope for the thin-walled MARC kinds.
  double cv(hxint c, hxint r) const { return data(list, c + r); }
  // The items are those spcsd stores: 1 the position, 2 to 7 the properties, 8 to 15 the four
  // stress points as y and z.
  double sp(hxint t, hxint i) const { return data(block, stationitems * (t - 1) + i); }
  // The curve rows and the stations, no more than their blocks hold.
  hxint rows() const { return std::min(whole(w(20)), listrows); }
  // Like rows, this bounds just the upper side. A zero or negative count comes through, and the
  // callers test for less than 1 before they loop.
  hxint stations() const { return std::min(whole(w(22)), maxstations); }
};

std::string pair(const Report& r, hxint a, hxint b) { return real10(r.w(a)) + "," + real10(r.w(b)); }
// Used where one value is printed for a property kept at both ends: 2 and 4 print as 3, and two
// equal words print as that same value.
std::string pairmean(const Report& r, hxint a, hxint b) { return mean10(r.w(a), r.w(b)); }
std::string point(const Report& r, hxint j) { return "  Point=(" + real10(r.cv(0, j)) + "," + real10(r.cv(25, j)) + ")"; }

// The lines of the curve data: the heading and the first point, then each
// segment's lines and its end point; nothing but a line of its own when
// the section has no point.
template <class Segment>
void curvedata(const Report& r, Segment segment) {
  // n points make n - 1 segments, and row k describes the segment from point k to point k + 1.
  // Three points print as point 1, segment 1, point 2, segment 2, point 3; a single point prints
  // without any segment.
  const hxint n = r.rows();
  if (n < 1) return put("  No Cross Section Data");
  put("  Cross Sectional Curve Data");
  put(point(r, 1));
  for (hxint k = 1; k <= n - 1; ++k) {
    segment(k);
    put(point(r, k + 1));
  }
}

// ---- ABAQUS ----

struct Label {
  // The meaning of a word changes with the shape: 73 is the radius of the pipe but the ovalization
  // mode of the elbow. The integer mark therefore belongs to the label, not to the word, and picks
  // the format of the value.
  std::string_view text;
  hxint word;
  bool integer = false;
};
struct Shapelines {
  // Ten is what the I-beam needs, the longest list. count tells how many entries are filled; the
  // rest have empty text and must not be printed.
  Label labels[10];
  int count;
};
// The labels more than one shape prints.
constexpr Label heightint{"Height Integration", 70, true}, widthint{"Width Integration", 71, true},
    wallint{"Wall Integration", 70, true}, wall{"Wall Thickness", 65}, radius{"Radius", 73},
    height{"Height", 75}, depth{"Depth Below Axis", 79};
// Shapes 7 to 15 (16 prints its curve instead). The elbow's outside radius
// is half its diameter, word 68.
const Shapelines shapelines[9] = {
    {{radius, wall, {"# Integration", 70, true}}, 3},
    {{{"Width Of The Beam", 74}, {"Height Of The Beam", 75}, {"1st Wall Thickness", 65},
      {"2nd Wall Thickness", 76}, {"3rd Wall Thickness", 77}, {"4th Wall Thickness", 78}, heightint, widthint},
     8},
    {{radius, {"Radial Integration", 70, true}, {"Circumferential In.", 71, true}}, 3},
    {{depth, height, {"Lower Flange Width", 80}, {"Upper Flange Width", 81}, {"Lower Flange Thick", 82},
      {"Upper Flange Thick", 83}, {"Web Thickness", 84}, {"Lower Flange In.", 70, true},
      {"Upper Flange In.", 71, true}, {"Web Integration", 72, true}},
     10},
    {{{"Width Of The Beam", 74}, {"Height Of The Beam", 75}, heightint, widthint}, 4},
    {{{"Circumscribe Radius", 85}, wall, wallint}, 3},
    {{{"Outside Radius", 68}, wall, {"Elbow Torus Radius", 86}, wallint, {"Around Integration", 71, true},
      {"Ovalization Mode", 73, true}},
     6},
    {{{"Bottom Width", 74}, height, {"Top Width", 87}, depth, heightint, widthint}, 6},
    {{{"Width", 74}, height, {"Base Flange", 82}, {"Verticle Flange", 84}, heightint, widthint}, 6},
};

void abaqusreport(const Report& r) {
  // A shape outside 7 to 16 loses the heading and the dimensions, but the shear stiffnesses and
  // the variable mode below still print.
  const hxint shape = whole(r.w(100));
  if (isshape(shape)) {
    put(" " + left(shapenames[shape - 7], 19) + " Beam Section");
    // Shape 16 has to branch off here: shapelines has nine rows, for shapes 7 to 15, and index 9
    // would lie past its end.
    if (shape == 16) {
      curvedata(r, [&](hxint k) { put("    Thickness=" + real10(r.cv(50, k))); });
    } else {
      const Shapelines& s = shapelines[shape - 7];
      for (int q = 0; q < s.count; ++q) {
        const Label& l = s.labels[q];
        // A stored diameter of 10 prints as an outside radius of 5; the record keeps the diameter.
        const double v = shape == 13 && l.word == 68 ? r.w(68) * 0.5 : r.w(l.word);
        // int10 adds two blanks to its eight characters, so both formats fill ten.
        put("  " + left(l.text, 20) + (l.integer ? int10(whole(v)) : real10(v)));
      }
    }
  }
  put("  Transverse Shear Stiffnesses=" + pair(r, 97, 98));
  // Mode 0 prints as VALUES and 1 as GRADIENTS; any other mode leaves the field blank.
  const hxint mode = whole(r.w(99));
  put("  Temperature/Field Variable Mode=" + left(mode == 0 ? "VALUES" : mode == 1 ? "GRADIENTS" : "", 10));
}

// Label lines of one word each: the label, then the word's field.
void wordlines(const Report& r, std::initializer_list<Label> labels) {
  // The label brings its own spacing and equals sign, so it is not padded. The integer mark is not
  // looked at here: each word prints as a real.
  for (const Label& l : labels) put(std::string(l.text) + real10(r.w(l.word)));
}

// ---- MARC ----

void marcthinreport(const Report& r, hxint kind) {
  // The last name is given without a test and serves kind 9, so this must be called with 3, 4, 5,
  // 8 or 9 only, as bsdinfo does.
  std::string_view entry = kind == 3   ? "13 Open Section Thin-Walled"
                           : kind == 4 ? "14 Thin-Walled w/o Warping"
                           : kind == 5 ? "25 Thin-Walled"
                           : kind == 8 ? "76 Thin-Walled w/o Warping"
                                       : "79 Thin-Walled w/  Warping";
  put(" MARC Element Type " + left(entry, 30));
  // Kinds 3 and 9 print no defaults. For the others an unset default drops its line instead of
  // printing NULL.
  if (kind == 4 || kind == 5 || kind == 8) {
    if (r.set(65)) put("  Default Thickness " + real10(r.w(65)));
    if (r.set(73)) put("  Default Radius " + real10(r.w(73)));
  }
  curvedata(r, [&](hxint k) {
    // Columns 50 and 75 hold the thickness at the start and at the end of segment k, and its
    // length is in column 100.
    put("    Thicknesses=" + real10(r.cv(50, k)) + " To " + real10(r.cv(75, k)));
    put("    Length     =" + real10(r.cv(100, k)));
    // Both slopes print the higher column first, 200 before 175 and 250 before 225, so the order
    // on the line is not the order in the block.
    put("    First slope=" + real10(r.cv(200, k)) + " / " + real10(r.cv(175, k)));
    put("    Last slope =" + real10(r.cv(250, k)) + " / " + real10(r.cv(225, k)));
    // The block holds reals, so the count of divisions is turned into an integer before it is
    // formatted.
    put("    # Divisions=" + fmti(whole(r.cv(275, k)), 6));
  });
}

void marcelasticreport(const Report& r, hxint kind) {
  // Kind 10 gets the last text without a test; bsdinfo sends just 6, 7 and 10 here.
  put(std::string(" MARC Element Type ") +
      (kind == 6 ? "31 Elastic Curved Pipe" : kind == 7 ? "52 Elastic" : "98 Elastic w/ Transverse Shear"));
  if (kind == 6) {
    if (r.set(65)) put("  Default Thickness " + real10(r.w(65)));
    if (r.set(73)) put("  Default Radius " + real10(r.w(73)));
    if (r.set(86)) put("  Default bending radius " + real10(r.w(86)));
  }
  // These four properties have a word for each end and print as the mean. The shear areas after
  // them have one word each, 37 and 38, and print as stored.
  put("  Cross Sectional Area=             " + pairmean(r, 32, 33));
  put("  y-Area Moment Of Inertia=         " + pairmean(r, 24, 25));
  put("  z-Area Moment Of Inertia=         " + pairmean(r, 26, 27));
  put("  Torsional Moment Of Inertia=      " + pairmean(r, 28, 29));
  put("  Effective y-Transverse Shear Area=" + real10(r.w(37)));
  put("  Effective z-Transverse Shear Area=" + real10(r.w(38)));
}

// ---- NASTRAN ----

// The four stress points of station t.
void stresspoints(const Report& r, hxint t) {
  // Point p has its y in item 6 + 2p and its z in the next: the third point is in 12 and 13, where
  // the option sdr3 puts it.
  put("    1st Stress Point=" + real10(r.sp(t, 8)) + "," + real10(r.sp(t, 9)));
  put("    2nd Stress Point=" + real10(r.sp(t, 10)) + "," + real10(r.sp(t, 11)));
  put("    3rd Stress Point=" + real10(r.sp(t, 12)) + "," + real10(r.sp(t, 13)));
  put("    4th Stress Point=" + real10(r.sp(t, 14)) + "," + real10(r.sp(t, 15)));
}
void firststation(const Report& r) {
  // Shows station 1 alone, whatever the count, for the kinds whose input fills just that station.
  // The function of the same name in beamnastran.cpp is a separate one that reads the input.
  if (r.stations() < 1) return put("  No Stress Data");
  stresspoints(r, 1);
}

void nastranreport(const Report& r, hxint kind) {
  static constexpr std::string_view heads[7] = {"      Beam       ", "   Offset Rods   ", "   Curved Beam   ",
                                                "Elbow/Curved Pipe", "   Simple   Bar  ", "       Rod       ",
                                                "       Tube      "};
  // kind - 11 indexes the seven headings, so the kind must be 11 to 17; the range test in bsdinfo
  // sees to that.
  put(" NASTRAN " + std::string(heads[kind - 11]) + " Cross Section ");
  auto line = [&](std::string_view label, const std::string& value) { put(std::string(label) + value); };
  // Formatted once for the whole switch, though the elbow prints none of them. This only reads the
  // record, so it has no effect on the kinds that leave a value out.
  const std::string area = pairmean(r, 32, 33), iy = pairmean(r, 24, 25), iz = pairmean(r, 26, 27),
                    torsion = pairmean(r, 28, 29), mass = real10(r.w(56));
  // The properties the offset rods and the simple bar share.
  auto uniform = [&] {
    line("  Cross Sectional Area=", area);
    line("  y-Area Moment Of Inertia=", iy);
    line("  z-Area Moment Of Inertia=", iz);
    line("  Area Product Of Inertia=", real10(r.w(39)));
    line("  Torsional Moment Of Inertia=", torsion);
    line("  Nonstructural Mass Per Unit Length=", mass);
    line("  Shear Stiffness Factor=", pair(r, 40, 41));
  };
  switch (kind) {
    case 11: {
      line("  Shear Stiffness Factor=", pair(r, 40, 41));
      line("  Shear Relief Coefficients=", pair(r, 42, 43));
      line("  Nonstruct Mass Moment Inertia=", pair(r, 44, 45));
      line("  Warping Coefficients=", pair(r, 46, 47));
      // The two ends may differ, so each has its own line: 48 and 49 are the y and z of the first
      // end, 50 and 51 those of the last. The neutral axis follows the same order from 52.
      line("  Center Of Gravity Axis From (", pair(r, 48, 49) + ")");
      line("                         To   (", pair(r, 50, 51) + ")");
      line("  Neutral Axis           From (", pair(r, 52, 53) + ")");
      line("                         To   (", pair(r, 54, 55) + ")");
      const hxint m = r.stations();
      if (m < 1) return put("  No Stress Data");
      put("  Cross Sectional Stress Point Data");
      // Stations print in the order they are stored, which spcsd does not sort by position.
      for (hxint t = 1; t <= m; ++t) {
        line("   Relative Position Along Beam=", real10(r.sp(t, 1)));
        line("    Cross Sectional Area=", real10(r.sp(t, 2)));
        line("    y,z Area Moments Of Inertia=", real10(r.sp(t, 3)) + "," + real10(r.sp(t, 4)));
        line("    Area Product Of Inertia=", real10(r.sp(t, 5)));
        line("    Torsional Stiffness=", real10(r.sp(t, 6)));
        line("    Nonstructural Mass Per Unit Length=", real10(r.sp(t, 7)));
        stresspoints(r, t);
      }
      return;
    }
    case 12: {
      uniform();
      // One axis serves the whole beam, so y is averaged with y (48 and 50) and z with z (49 and
      // 51). Averaging neighbouring words would mix the two coordinates.
      line("  Center Of Gravity Axis (", pairmean(r, 48, 50) + "," + pairmean(r, 49, 51) + ")");
      line("  Neutral Axis           (", pairmean(r, 52, 54) + "," + pairmean(r, 53, 55) + ")");
      static constexpr std::string_view symmetry[7] = {"  Unknown/Undefined Cross Section Type",
                                                       "  Elliptic Cross Section Type",
                                                       "  Symmetric About y and z Cross Section Type",
                                                       "  Symmetric About y Cross Section Type",
                                                       "  Symmetric About z Cross Section Type",
                                                       "  Symmetric About y=z=0 Cross Section Type",
                                                       "  No Symmetry Cross Section Type"};
      // The option cstype stores its type plus one, so 1 to 6 name a section, and a word outside
      // that range picks entry 0, the unknown text.
      const hxint type = whole(r.w(100));
      put(std::string(symmetry[type >= 1 && type <= 6 ? type : 0]));
      const hxint n = r.rows();
      if (n < 1) return put("  No Cross Section Data");
      put("  Cross Sectional Curve Data");
      // Each row is a point with its own area and material, so n entries print here, not the n - 1
      // segments that curvedata would give.
      for (hxint j = 1; j <= n; ++j) {
        line("    Lumped Area=", real10(r.cv(225, j)));
        const double mat = r.cv(250, j);
        // A missing material prints as 0, which keeps the unset marker from being shown as a
        // material number.
        line("    Material   =", fmti(mat == unset ? 0 : whole(mat), 8));
        put(point(r, j));
      }
      return;
    }
    case 13:
      line("  Cross Sectional Area=", area);
      line("  y-Area Moment Of Inertia=", iy);
      line("  z-Area Moment Of Inertia=", iz);
      line("  Torsional Moment Of Inertia=", torsion);
      line("  Bend Radius Of The Line Of Centroids=", real10(r.w(58)));
      line("  Arc Angle Of Element=", real10(r.w(59)));
      line("  Shear Stiffness Factor=", pair(r, 40, 41));
      line("  Nonstructural Mass Per Unit Length=", mass);
      line("  Geometric Centroid Radial Offset=", real10(r.w(60)));
      line("  Geometric Centroid Perpendicular Offset=", real10(r.w(61)));
      line("  Neutral Axis Radial Offset=", real10(r.w(62)));
      return firststation(r);
    case 14:
      return wordlines(r, {{"  Flexibility & Stress Intensification=", 63},
                           {"  Mean Cross Sectional Radius=", 64},
                           {"  Wall Thickness=", 65},
                           {"  Internal Pressure=", 66},
                           {"  Bend Radius Of The Line Of Centroids=", 58},
                           {"  Arc Angle Of Element=", 59},
                           {"  Nonstructural Mass Per Unit Length=", 56},
                           {"  Geometric Centroid Radial Offset=", 60},
                           {"  Geometric Centroid Perpendicular Offset=", 61}});
    case 15:
      uniform();
      return firststation(r);
    case 16:
      line("  Cross Sectional Area=", area);
      line("  Torsional Moment Of Inertia=", torsion);
      line("  Torsional Stress Coefficient=", real10(r.w(67)));
      line("  Nonstructural Mass Per Unit Length=", mass);
      return;
    // Takes kind 17, the tube, the one kind of the range without a case of its own.
    default:
      line("  Outside Diameter=", real10(r.w(68)));
      line("  Wall Thickness=", real10(r.w(65)));
      line("  Nonstructural Mass Per Unit Length=", mass);
      line("  Second Outside Diameter=", real10(r.w(69)));
      return;
  }
}

// ---- ANSYS ----

void ansysreport(const Report& r, hxint kind) {
  static constexpr std::string_view heads[6] = {"Elastic Beam",     "Spar",        "Tension/Compression Spar",
                                                "Thin Walled Plastic Beam", "Thermal Bar",
                                                "Tapered Unsymmetrical Beam"};
  // kind - 18 indexes the six headings, so the kind must be 18 to 23.
  put(" ANSYS Cross Section Of " + left(heads[kind - 18], 26));
  auto line = [&](std::string_view label, const std::string& value) { put(std::string(label) + value); };
  const std::string area = pairmean(r, 32, 33);
  switch (kind) {
    case 18:
      line("  Cross Sectional Area=", area);
      line("  Torsional Moment Of Inertia=", pairmean(r, 28, 29));
      line("  y-Area Moment Of Inertia=", pairmean(r, 24, 25));
      line("  z-Area Moment Of Inertia=", pairmean(r, 26, 27));
      return wordlines(r, {{"  Height Of The Beam (z)=", 75},
                           {"  Width Of The Beam (y)=", 74},
                           {"  Orientation Angle=", 88},
                           {"  Initial Strain=", 34},
                           {"  y-Shear Deflection Constant=", 35},
                           {"  z-Shear Deflection Constant=", 36}});
    case 19:
    case 20:
      // The two spar kinds print the same lines, and just the heading tells them apart.
      line("  Cross Sectional Area=", area);
      line("  Initial Strain=", real10(r.w(34)));
      return;
    case 21:
      line("  First Relative x-Offset=", real10(r.w(30)));
      line("  Last Relative x-Offset=", real10(r.w(31)));
      line("  y-Shear Deflection Constant=", real10(r.w(35)));
      line("  z-Shear Deflection Constant=", real10(r.w(36)));
      // The thicknesses at the two ends of a segment print as one mean: 0.2 and 0.4 give 0.3.
      return curvedata(r, [&](hxint k) { line("    Thicknesses=", mean10(r.cv(50, k), r.cv(75, k))); });
    case 22: return line("  Cross Sectional Area=", area);
    default:
      // Kind 23, the tapered beam, shows both ends side by side, where kind 18 prints the mean of
      // the same words.
      line("  Cross Section Areas=", pair(r, 32, 33));
      line("  Torsional Moments Of Inertia=", pair(r, 28, 29));
      line("  y-Moments Of Inertia=", pair(r, 24, 25));
      line("  z-Moments Of Inertia=", pair(r, 26, 27));
      line("  Widths (y) Before Center=", pair(r, 89, 90));
      line("  Widths (y) After Center=", pair(r, 91, 92));
      line("  Hieghts (z) Before Center=", pair(r, 93, 94));
      line("  Hieghts (z) After Center=", pair(r, 95, 96));
      // An offset has three components, words 13 to 15 for the first end and 16 to 18 for the
      // last; pair prints two of them and the third is added.
      line("  First Offset=", pair(r, 13, 14) + "," + real10(r.w(15)));
      line("  Last Offset=", pair(r, 16, 17) + "," + real10(r.w(18)));
      line("  y-Shear Deflection=", real10(r.w(35)));
      line("  z-Shear Deflection=", real10(r.w(36)));
      return;
  }
}

// ---- LS-DYNA ----

void lsdynareport(const Report& r, hxint kind) {
  static constexpr std::string_view heads[7] = {"W-section", "C-section",          "angle section",
                                                "T-section", "rectangular tubing", "Z-section",
                                                "trapezoidal section"};
  // kind - 24 indexes the seven headings, so the kind must be 24 to 30.
  put(" LS-DYNA Beam Type with " + left(heads[kind - 24], 19));
  // Each line only when every word it uses is set.
  struct Dim {
    std::string_view label;
    hxint a, b;  // b 0: one word
  };
  // The reference locations pair words that lie two apart, 52 with 54 and 53 with 55, because the
  // record keeps both coordinates of one end together.
  static constexpr Dim dims[] = {{"  relative area of cross section=", 32, 33},
                                 {"  Flange Width=", 80, 81},
                                 {"  Flange Thickness=", 82, 83},
                                 {"  Height=", 75, 0},
                                 {"  Web Thickness=", 84, 0},
                                 {"  s-Reference location=", 52, 54},
                                 {"  t-Reference location=", 53, 55}};
  for (const Dim& d : dims) {
    // The mean of a set word and the unset marker would be a meaningless number, so one missing
    // word drops the whole line. b is compared with 0 first, so that 0 is not looked up as a word.
    if (!r.set(d.a) || (d.b != 0 && !r.set(d.b))) continue;
    put(std::string(d.label) + (d.b != 0 ? pairmean(r, d.a, d.b) : real10(r.w(d.a))));
  }
}

}  // namespace

void bsdlist() {
  put(" LIST Of BEAM SECTION DEFINITIONS");
  const hxint count = sectioncount();
  for (hxint n = 1; n <= count; ++n) {
    const Section s{n};
    const hxint kind = whole(s.get(57));
    // An empty name means the section gets no line. It stays empty for an ABAQUS section whose
    // shape is not 7 to 16 and for a kind outside 0 to 30. The number printed is that of the
    // record, so the list may have gaps.
    std::string_view name;
    // Kinds 1 and 2 have to be taken first, because kindnames holds empty text for them.
    if (isabaqus(kind)) {
      const hxint shape = whole(s.get(100));
      if (isshape(shape)) name = shapenames[shape - 7];
    } else if (kind >= 0 && kind <= 30) {
      name = kindnames[kind];
    }
    if (!name.empty()) put("  " + fmti(n, 6) + "  " + left(name, 37));
  }
}

void bsdinfo(hxint n) {
  const hxint count = sectioncount();
  // An empty table has a message of its own; without this test the range test below would answer
  // for it and say that the section does not exist.
  if (count < 1) return put(" No Beam Cross Sections Have Been Defined");
  if (n < 1 || n > count) return put(" Specified Cross Section " + fmti(n, 6) + " Does Not Exist");
  put(" BEAM SECTION DEFINITION NUMBER " + fmti(n, 8));
  // Built after the range test, because its constructor at once reads words 21 and 23 of record n.
  const Report r(n);
  static constexpr std::string_view thicknesses[4] = {"  First y-Thickness=", "  Second y-Thickness=",
                                                      "  First z-Thickness=", "  Second z-Thickness="};
  for (hxint k = 1; k <= 4; ++k)
    if (r.set(k)) put(std::string(thicknesses[k - 1]) + real10(r.w(k)));
  for (hxint end = 1; end <= 2; ++end) {
    // Words 11 and 12 hold the release flags of ends 1 and 2, six flags packed into one number.
    // Zero means that none is set, and that end gets no line.
    const hxint code = r.s.getint(10 + end);
    if (code == 0) continue;
    hxint flags[6];
    octunpack6(flags, code);
    std::string line = "  Release Flags For Endpoint " + fmti(end, 1) + " Are ";
    // Each flag takes two characters, so the six fill twelve.
    for (const hxint f : flags) line += fmti(f, 2);
    put(line);
  }
  if (r.set(19)) put("  Longitudinal Displacement=" + real10(r.w(19)));
  const hxint kind = whole(r.w(57));
  // These ranges must agree with the headings that the reports index by kind less 11, 18 or 24. A
  // kind that none of the tests takes, such as the generic 0, ends with the common lines printed
  // above.
  if (isabaqus(kind)) abaqusreport(r);
  else if (kind == 3 || kind == 4 || kind == 5 || kind == 8 || kind == 9) marcthinreport(r, kind);
  else if (kind == 6 || kind == 7 || kind == 10) marcelasticreport(r, kind);
  else if (kind >= 11 && kind <= 17) nastranreport(r, kind);
  else if (kind >= 18 && kind <= 23) ansysreport(r, kind);
  else if (kind >= 24 && kind <= 30) lsdynareport(r, kind);
}

}  // namespace hx
