// The new position of a node of a face relaxation from a ring of
// neighbours gathered across several faces: six (a vertex of three faces),
// eight (a seam node, or a vertex of four faces) or ten (a vertex of five
// faces). The ring points are given in ring order in x[], y[], z[]; x, y, z
// hold the node's old position on entry and its new one on return; w is the
// weight (new = (1 - w) old + w computed). Degenerate rings never give a
// NaN: the six- and eight-neighbour rules fall back to the ring's mean, the
// ten-neighbour rule keeps the old position. The ten-neighbour weighted sum
// is divided by the sum of its weights, so that it follows the ring when the
// ring is moved.
#pragma once

namespace hx {

void psixupdate(const double x6[6], const double y6[6], const double z6[6], double& x, double& y,
                double& z, double w);
// pa, pb: the stretch factors (0 from the equipotential relaxation).
void peightupdate(const double x8[8], const double y8[8], const double z8[8], double& x,
                  double& y, double& z, double w, double pa, double pb);
void ptenupdate(const double x10[10], const double y10[10], const double z10[10], double& x,
                double& y, double& z, double w);

}  // namespace hx
