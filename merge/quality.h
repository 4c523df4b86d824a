// Element quality measures and mass properties.
//
// First form: only what the scratch-record files need, the signed volume of
// 8- and 20-node hexahedra by Gauss integration, and the result words read
// by the command language. The mesh-quality subsystem replaces it.
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

struct Qualstate {
  double lastmass = 0.0;  // mass of the last mass-property computation
};
namespace merge {
inline Qualstate qualstate;  // the mutable instance: merge/ only
}
inline const Qualstate& qualstate = merge::qualstate;

// Integrates over n x n x n Gauss points (n = 1, 2 or 3) of the 8-node
// hexahedron whose node numbers are nodes (coordinates x, y, z by node
// number). Mode 1 (signed volume): measure = sum of weight x Jacobian, net =
// (points with Jacobian >= 0) - (points with Jacobian < 0), and measure is
// negated when net < 0. Other modes and n give measure 0 and net 0.
void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& measure,
              hxint& net, hxint mode);
// The same for the 20-node hexahedron: corners 1-8 (face 1-4, then 5-8),
// mid-side nodes of the edges 1-2, 2-3, 3-4, 4-1 (9-12), 5-6, 6-7, 7-8, 8-5
// (13-16) and 1-5, 2-6, 3-7, 4-8 (17-20).
void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[20], double& measure,
                hxint& net, hxint mode);

}  // namespace hx
