// Volume interpolation: the interior nodes of one volume region of a 3D
// part filled from its six faces by transfinite interpolation (six face
// terms, less twelve edge terms, plus eight corner terms) whose blending
// functions are arc-length parameters: every face carries the normalised
// arc length along its grid lines, every interior node blends those into
// its three parameters, and the face and edge terms are the points of the
// faces and edges at those parameters, found through a bucket grid of each
// face's parameters. Graded faces keep their grading inside.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The caller's scratch: the three parameter arrays along i, j and k (pi
// holds 2 ni nk + 2 ni nj words, pj 2 nj nk + 2 ni nj, pk 2 nj nk + 2 ni nk)
// and the bucket words (12 F + 12 words, F the largest face's node count).
struct Tfscratch {
  std::int64_t* pi;
  std::int64_t* pj;
  std::int64_t* pk;
  std::int64_t* buckets;
};

// Fills the interior nodes of the full region box (each range at least one
// interval, node step of the build); only their coordinates are written.
void tfvolume(const Nodegrid& g, const hxint box[6], const Tfscratch& w);

// The inverse of the bilinear map of the quadrilateral p1..p4 (in the
// parameter plane) at target t: alpha, beta and the matched point; a target
// outside gives the nearest boundary point.
void quadinvmap(const double t[2], const double p1[2], const double p2[2], const double p3[2],
                const double p4[2], double& alpha, double& beta, double m[2]);

}  // namespace hx
