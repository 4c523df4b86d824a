// The node and element ranges of the parts and the picture of the quality
// histogram: see qualinfo.h.
#include "merge/quality/qualinfo.h"

#include <string>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/display/qualstate.h"
#include "graphics/wireframe/graphs.h"
#include "input/message.h"
#include "part/parttable.h"

namespace hx {

namespace {

// The title and the axis labels of each measure kind's histogram (none for
// kind 17).
struct Histtext {
  const char* title;
  const char* x;
  const char* y;
};
// The row's place is the measure kind less one, so histlabels reads kind 3 from the third row. A
// row put in or taken out shifts the titles of all kinds after it. The null title keeps kind 17's
// place, and histlabels tests for it.
constexpr Histtext histtexts[qualkinds] = {
    {"ELEMENT VOLUMES", "Volume", "Elements"},
    {"ELEMENT ABSOLUTE VOLUMES", "Absolute Volume", "Elements"},
    {"ELEMENT JACOBIANS", "Relative Jacobian", "Segments"},
    {"ELEMENT ORTHOGONALITY", "Deviated Angle", "Segments"},
    {"ELEMENT SMALLEST DIMENSION", "Smallest Dimension", "Elements"},
    {"ELEMENT 1-POINT VOLUME", "1-Point Volume", "Elements"},
    {"ELEMENT ASPECT RATIO", "maximum diagonal ratio", "Elements"},
    {"CHANGE IN VOLUME IN I-DIRECTION", "volumes ratio", "Elements"},
    {"CHANGE IN VOLUME IN J-DIRECTION", "volumes ratio", "Elements"},
    {"CHANGE IN VOLUME IN K-DIRECTION", "volumes ratio", "Elements"},
    {"CHANGE IN LENGTH IN I-DIRECTION", "volumes ratio", "Elements"},
    {"CHANGE IN LENGTH IN J-DIRECTION", "volumes ratio", "Elements"},
    {"CHANGE IN LENGTH IN K-DIRECTION", "volumes ratio", "Elements"},
    {"SURFACE WARPAGE", "angle", "quads"},
    {"TRIANGLE OPTIMALITY", "Deviated Angle", "Segments"},
    {"JACOBIANS STIFFNESS", "Relative Jacobian", "Segments"},
    {nullptr, nullptr, nullptr},
    {"SUB-ELEMENT VOLUMES", "Sub-volume", "Sub-elements"},
    {"AVERAGE NODAL JACOBIAN", "Average Jacobian", "Nodes"},
    {"AVERAGE NODAL RELATIVE JACOBIAN", "Average Relative Jacobian", "Nodes"},
    {"AVERAGE NODAL JACOBIAN STIFFNESS", "Average Jacobian Stiffness", "Nodes"},
    {"WEIGHTED NODAL RELATIVE JACOBIAN", "Weighted Relative Jacobian", "Nodes"},
};

}  // namespace

void pinfocmd(hxint nparts) {
  if (nparts < 1) {
    putmsgtext(" no parts are defined");
    return;
  }
  struct Range {
    // The range words are inclusive at both ends.
    Partint first, last;
    const char* label;
    bool running;  // numbered on from the earlier parts' ranges
  };
  // The rows are in the order of printing. One counter serves the running numbering, so a second
  // running row would number on from the shells.
  static constexpr Range ranges[] = {
      {Partint::firstnode2, Partint::lastnode2, " nodes   from ", false},
      {Partint::firstbeam2, Partint::lastbeam2, " linear beams   from ", false},
      {Partint::firstshell4, Partint::lastshell4, " linear shells  from ", true},
      {Partint::firstbrick8, Partint::lastbrick8, " linear bricks  from ", false},
      {Partint::firstbeam3, Partint::lastbeam3, " quadratic beams   from ", false},
      {Partint::firstshell8, Partint::lastshell8, " quadratic shells  from ", false},
      {Partint::firstbrick20, Partint::lastbrick20, " quadratic bricks  from ", false},
  };
  // The linear shells are shown in one running numbering, whatever their
  // stored numbers.
  hxint shellsbefore = 0;
  // The parts must be taken in ascending order, since the running numbers build on the parts
  // before.
  for (hxint p = 1; p <= nparts; ++p) {
    putmsgtext(" ");
    putmsgtext("  part number " + fmti(p, 5) + " contains a total of");
    for (const Range& r : ranges) {
      const hxint first = partint(p, r.first), last = partint(p, r.last);
      // A last number below the first marks an empty range, while equal numbers are a range of
      // one.
      if (first > last) continue;
      const hxint count = last - first + 1;
      // With 40 shells in part 1 and 25 in part 2, part 2 shows 41 to 65.
      const hxint from = r.running ? shellsbefore + 1 : first;
      const hxint to = r.running ? shellsbefore + count : last;
      putmsgtext("    " + fmti(count, 8) + r.label + fmti(from, 8) + " to " + fmti(to, 8));
      if (r.running) shellsbefore += count;
    }
  }
}

void histlabels() {
  const hxint t = qualhist.latest;
  // This test must come before the reads at t - 1, which kind 0 would put ahead of the arrays.
  if (t < 1 || t > qualkinds || histtexts[t - 1].title == nullptr) return;
  const double xlo = qualhist.lower[t - 1][0], ylo = qualhist.lower[t - 1][1];
  const double xhi = qualhist.upper[t - 1][0], yhi = qualhist.upper[t - 1][1];
  setgraphwindow(xlo, xhi, ylo, yhi);
  const Graphrange& g = graphrange;
  // Graph units per unit of value and of count. Both ranges must have a width, as they divide
  // here.
  const double sx = (g.x1 - g.x0) / (xhi - xlo), sy = (g.y1 - g.y0) / (yhi - ylo);
  // With g.x0 = 0.1, g.x1 = 0.9 and values from 0 to 2, sx is 0.4 and the value 1 lands at 0.5.
  const auto X = [&](double v) { return g.x0 + (v - xlo) * sx; };
  const auto Y = [&](double c) { return g.y0 + (c - ylo) * sy; };
  graphframe(10, histtexts[t - 1].title, histtexts[t - 1].x, histtexts[t - 1].y);
  // The counts at the left edges of bins 1 to 301 joined; bin 301 holds
  // none, so the curve ends at 0 at the right end of the range.
  const double* h = qualhist.bins[t - 1];
  // A range from 0 to 3 gives bins 0.01 wide.
  const double w = (xhi - xlo) / 300.0;
  double x = xlo;
  // Segment b runs from h[b] to h[b + 1], so the last one reads h[300] and the array must hold 301
  // counts.
  for (int b = 0; b < 300; ++b) {
    drawseg(X(x), Y(h[b]), X(x + w), Y(h[b + 1]));
    x += w;
  }
  // The caller opens the picture but it is ended here, so the caller must not end it again after a
  // drawn histogram.
  picclose();
}

}  // namespace hx
