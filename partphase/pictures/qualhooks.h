// The element measures of the mesh-quality subsystem as the part-phase
// quality display and element selection call them (merge/hooks registers
// them at start-up). Every kernel takes coordinate arrays x, y, z indexed
// from 1 by the entries of its node list, and a list in the measure layout
// of the element's kind (elshape): 8 corners of a hexahedron (1-4 the bottom
// face, 5-8 above them), faces of 3 or 4 corners in circuit, their
// quadratic forms with the mid-side nodes after the corners.
#pragma once

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

inline constexpr double failedpoint = -1e10;  // a point's measure that failed

// The results of an integration kernel: per-point values (the Jacobian
// determinant, or the measure of the mode), their count, the two sums of
// the mode (res1, res2) and the sign balance (+1 for each point of
// non-negative determinant, -1 for each other).
struct Gaussout {
  double values[125] = {};
  hxint count = 0;
  double res1 = 0.0, res2 = 0.0, balance = 0.0;
};

using Xyz = const double*;
struct Qualkernels {
  // The true shape of a linear solid from its 8 positions (1..8), positions
  // at one point (within the merge tolerance) one node: its kind (8 a
  // hexahedron, or a brick whose coinciding corners make no shape; 4, 5, 6 a
  // tetrahedron, pyramid, wedge) and its measure list.
  hxint (*elpyramid)(Xyz x, Xyz y, Xyz z, hxint list[8]) = nullptr;
  // The same for a quadratic solid of 20 or 27 positions (10, 13, 15, 20,
  // 27).
  hxint (*qelemnodes)(Xyz x, Xyz y, Xyz z, hxint n, hxint list[27]) = nullptr;
  // The Jacobian determinant at the element's parametric centre.
  double (*elcentre)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n) = nullptr;
  // The element turned over: its bottom and top layers exchanged.
  void (*elnodelayout)(hxint* list, hxint n) = nullptr;
  // Integration over order points a direction by mode (the measure kinds:
  // 1, 6, 8-10 the signed volume in res1, 2 the absolute volume in res2, 3
  // and 16 a Jacobian measure per point, 18 the smallest and largest point
  // volume), of a linear or a quadratic solid of kind kind.
  void (*elgauss)(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint mode,
                  Gaussout& out) = nullptr;
  void (*qelgauss)(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint mode,
                   Gaussout& out) = nullptr;
  // The same for a face (area in res1 or res2); nnodes 3 or 4 (6, 8, 9 for
  // the quadratic one), set to 0 when the face has no usable form.
  void (*eljacobian)(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes,
                     hxint mode, Gaussout& out) = nullptr;
  void (*qeljacobian)(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes,
                      hxint mode, Gaussout& out) = nullptr;
  // The shortest edge and the ratio of the longest to the shortest, of a
  // face (face codes) or a solid (solid codes).
  double (*elminedge)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) = nullptr;
  double (*qminedge)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) = nullptr;
  double (*eledgeratio)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) = nullptr;
  double (*qedgeratio)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code) = nullptr;
  // Corner angles less the ideal of the faces of a solid (selector 0: the
  // quadrilateral faces, less 90 degrees) or of a polygon face of n corners
  // (less ideal); count the values written.
  void (*elfaceangles)(hxint selector, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind,
                       double* values, hxint& count) = nullptr;
  void (*qelcornerang)(hxint selector, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind,
                       double* values, hxint& count) = nullptr;
  void (*cornerdev)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n, double ideal, double* values) =
      nullptr;
  // Warp angles: of the quadrilateral faces of a solid, of a quadratic
  // solid (elorthog) or shell, and the two of one quadrilateral.
  void (*elfacewarp)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, double* values,
                     hxint& count) = nullptr;
  void (*elorthog)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, double* values,
                   hxint& count) = nullptr;
  void (*qshellwarp)(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n, double* values,
                     hxint& count) = nullptr;
  void (*quadwarp)(Xyz x, Xyz y, Xyz z, const hxint* list, double values[2]) = nullptr;
  // A face's distinct nodes (order 1 a 4-node face, 2 an 8- or 9-node one)
  // from its positions 1.. into out: the face code (3, 4, 6, 8, 9; 0 for a
  // face without a usable shape).
  hxint (*facedistinct)(hxint order, Xyz x, Xyz y, Xyz z, hxint n, hxint* out) = nullptr;
  // Draws the histogram of the latest measure kind (graphics/display/qualstate.h)
  // into the open picture.
  void (*histlabels)() = nullptr;
};
extern const Qualkernels& qualkernels;
void setqualkernels(const Qualkernels& k);
void qualkernelsmissing(Hooknames& missing);

}  // namespace hx
