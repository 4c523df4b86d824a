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
#include <functional>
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
// The corner thicknesses and the share r of a 4-node shell record: the
// surface pair's node thicknesses and ratio, or the record's own corner
// thicknesses and 0.5; false when one of those is negative (or not a
// number).
bool shell4thick(const Mrgctx& c, const hxint* rec, double t[4], double& r);
// The eight model points of a 4-node shell record's thickness solid:
// corner k moved by the offset shift and along its corner normal by t[k] r
// (points 1-4) and against it by t[k] (1 - r) (points 5-8).
void shell4slab(const Mrgctx& c, const hxint* rec, const double t[4], double r, double p[8][3]);
// The ring of an 8-node shell record in outline order: the model points,
// the thicknesses (the record's corners and their means, or the surface
// pair's node thicknesses) and the share r; false when the record's own
// corner thicknesses are used and one is negative.
bool shell8ring(const Mrgctx& c, const hxint* rec, double x[8], double y[8], double z[8], double t[8], double& r);
// The 8-node face records part by part: f(rec, part).
void forpartshells8(const Mrgctx& c, const std::function<void(const hxint* rec, hxint part)>& f);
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

// The record walks these drawers share with the "display" picture's.
// The number of spring/damper sets, and the elements of sets lo..hi:
// f(a, b) with the element's two node numbers (words 1 and 3).
hxint springsets();
void forspringsets(hxint lo, hxint hi, const std::function<void(hxint a, hxint b)>& f);
// The discrete springs and dampers i whose four end words are at least 1,
// an end of kind 2 resolved through the numbered point masses: f(i, a, b)
// when both nodes are positive.
void fordiscretesprings(const std::function<void(hxint i, hxint a, hxint b)>& f);
// The point masses of work array 116 or 117: f(j, node) for record j.
void forptmasses(hxint array, const std::function<void(hxint j, hxint node)>& f);
// The points of the detonation table of type 1 (detonation points) or 2
// (tracer particles): f(x, y, z) with the model point.
void fordetpoints(hxint type, const std::function<void(double x, double y, double z)>& f);
// The nodes of facial spot weld weld's records, in table order.
void forspotfaces(hxint weld, const std::function<void(hxint node)>& f);
// The node list of spot weld weld in list order: f(i, node) with the
// entry's position; false (nothing walked) when the weld has no nodes.
bool forspotchain(hxint weld, const std::function<void(hxint i, hxint node)>& f);
// The SPH (kind 70) or DEM (72) particle records of shown materials and
// parts, until a node lies beyond the last part: f(rec, count) with the
// record's count among all records of its kind.
void forparticles(const Mrgctx& c, hxint kind, const std::function<void(const hxint* rec, hxint count)>& f);
// Both switches of the SPH or DEM particles on.
bool sphshown();
bool demshown();
// The arm length of a particle's star: SPH 0.1 size^(1/3) (0.01 for a size
// that is not positive), DEM its radius times the token scale s.
double particlearm(const hxint* rec, hxint kind, double s);
// The entries of the four kinds of the face set of that name, through
// the pictures' look-up (no set made): f(kind, words); their count.
hxint forfsetentries(const std::string& name, const std::function<void(hxint k, const hxint* w)>& f);
// An entry's nodes in outline order (kinds 1 and 2: the corners; 3 and 4:
// corner, mid-side, corner, ...): their count, 4 or 8.
int fsetoutline(hxint k, const hxint* w, hxint nodes[8]);
// The face-centre node of a quadratic brick face's entry (0: none).
hxint fsetcentre(hxint k, const hxint* w);
// An entry's label: "S-" and its shell, "B-", its brick, "." and its face
// on the brick's true shape (corners: the merged corners; "?" for a face
// number outside 0..9), "QS-", "QB-".
std::string fsetlabel(hxint k, const hxint* w, const hxint corners[4]);
// The numbered face records of work array 122 (5 words: the number, then
// four nodes), at most count of them: f(r, words) for record r.
void fornumberedfaces(hxint count, const std::function<void(hxint r, const std::int64_t* w)>& f);
// A face whose window corners 1 to 4 turn away from the viewer: (x3 - x1)
// (y2 - y4) - (x2 - x4) (y3 - y1) not below 0.
bool facesaway(const double x[4], const double y[4]);
// The nodes of the nodal print blocks (records of kind 11 with a node).
void fornodeprints(const std::function<void(hxint node)>& f);
// The nodal condition records of a kind with the part of their node (the
// part cursor starts again at part 1 for a node below its part): f(rec,
// part), part 0 when no part holds the node.
void fornodeconds(const Mrgctx& c, hxint kind, const std::function<void(const hxint* rec, hxint part)>& f);
// The node pairs of the special polygons (work array 86) as merged
// numbers: f(a, b).
void forspecpairs(const std::function<void(hxint a, hxint b)>& f);
// The free faces (4 merged numbers each) then the cracks (8 each) of the
// special polygons: f(nodes, n).
void forfreefaces(const std::function<void(const std::int64_t* nodes, int n)>& f);

}  // namespace hx
