// The drawers of the merge picture's display list for the parts, the point
// items, the sets and the free faces: part numbers (and those of the part
// picture), springs and dampers, point masses, detonation points and tracer
// particles, node sets and ordered node sets, the numbered faces of the
// volumetric heat generation, of the element print blocks and of the
// momentum deposition (work array 122, 5 words a record), nodal print
// blocks, free edges and free faces, shell thickness slabs, temperature
// profiles, ALE smoothing constraints, face sets, spot welds, the SPH and
// DEM particles and their numbers, and the MPCE relations.
//
// The lists the picture supplies are read from work array 86: the free
// edges and the MPCE relations as node pairs (its length halved), the free
// faces as the 4-node faces of the face lists' first count followed by the
// 8-node faces of their second count.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx {

void drwpartlbl(const Mrgctx& c);
// The part numbers of the part-phase picture, from the nodes' model
// coordinates (x, y, z by node number, n nodes).
void drwpartlblp(const double* x, const double* y, const double* z, hxint n, bool title);
// selector: a spring number, -1 all springs, 0 the numbered springs.
void drwsprings(const Mrgctx& c, hxint selector);
void drwptmass(const Mrgctx& c);
// type 1 detonation points, 2 tracer particles.
void drwdetpts(const Mrgctx& c, hxint type);
// The set name packed in two words (unpacktext), blank-padded to 8.
std::string packedname(std::int64_t w1, std::int64_t w2);
void drwnodeset(const Mrgctx& c, std::int64_t w1, std::int64_t w2);
void drwonodeset(const Mrgctx& c, std::int64_t w1, std::int64_t w2, hxint first, hxint last);
void drwvhg(const Mrgctx& c, hxint count, hxint number, hxint backplane);
// kind 19 element print blocks, 67 momentum deposition elements.
void drwprtblk(const Mrgctx& c, hxint kind, hxint first, hxint n, hxint g, hxint count, hxint backplane);
void drwnodeprt(const Mrgctx& c);
void drwfredges(const Mrgctx& c);
// kind 66 free faces, 88 cracks.
void drwfrfaces(const Mrgctx& c, hxint kind);
void drwthick(const Mrgctx& c);
// The two rings of an 8-node shell's thickness slab, nodes in outline order
// (corner 1, mid-side 1, corner 2, ...): node k moved along its unit normal
// by t[k] * r (up) and against it by t[k] * (1 - r) (down).
void shell8slab(const double x[8], const double y[8], const double z[8], const double t[8], double r,
                double up[8][3], double down[8][3]);
void drwtempro(const Mrgctx& c, hxint profile);
void drwalesmooth(const Mrgctx& c);
// labels 0 "faceset", 1 "facesel".
void drwfaceset(const Mrgctx& c, hxint labels, std::int64_t w1, std::int64_t w2);
void drwspwf(const Mrgctx& c, hxint weld);
void drwspw(const Mrgctx& c, hxint weld);
// The particle stars drawn before the display list, and the particle
// numbers ("sph" or "dem").
void drwparticles(const Mrgctx& c);
void drwparticlenum(const Mrgctx& c, const std::string& which);
void drwmpce(const Mrgctx& c);

// The 8 characters of a name packed in two words, trailing blanks kept.
std::string packedname(std::int64_t w1, std::int64_t w2);

}  // namespace hx
