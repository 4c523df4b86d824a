// The attachment and projection passes of the generation stages: the
// surface attachments of list 8 ("sf", "sfi", "ms", "ssf") applied to the
// part's corners, edges and faces, and re-applied inside the regions of the
// interpolation and relaxation passes; the spacing records distributed
// along them.
//
// The passes walk list 8 through the record buffer: none may run inside
// another walk of list 8. Each keeps its surface list and working storage
// in the call. The edges on curves are meshgen/attach/curattach.
#pragma once

#include "core/types.h"
#include "core/realarr.h"
#include "core/vec3.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The corners of the index grid onto every surface attached at them (one:
// a projection; two, three: their intersection; more: the weighted mean of
// every three's common point); a corner of an edge placed along a curve
// drags its curve edges with it. tol is the part's length scale.
void projsfedges(const Nodegrid& g, double tol);

// The three edge-ratio arrays of the part (nri x nrj x nrk reduced points,
// i fastest; -1 an edge distributed on surfaces, 0 no spacing asked).
struct Ratioarrays {
  Realout r[3];
};
// The spacing records of lists 12 and 22 ("res", "as", "das", "drs",
// "nds"; the last record of a region wins): each line placed on the
// surfaces of the attachment records along it (or the curve of its edge
// attachment), then redistributed along them until its segment lengths
// follow the distribution; its edges' ratios become -1. h is the part's
// length scale, sweep the build's pass number. Two cycles, the first with
// the messages muted.
void edgedistpass(const Nodegrid& g, const Ratioarrays& ratios, double h, hxint sweep);
// Every edge of the part whose node after its start was placed by the
// block defaults, a corner or a curve, spread on the surfaces attached
// along it with its ratio (edgeonsrf). sweep is the build's pass number.
void edgeattach1(const Nodegrid& g, const Ratioarrays& ratios, double tol, hxint sweep);
// One edge (full indices): two or more surfaces, their intersection; one
// surface, its cut by the plane through the edge's ends, else node by node.
void edgeonsrf(const Nodegrid& g, const hxint edge[6], double ratio, double tol, hxint sweep);
// The templates' and the tape's lines: the n points of x, y, z between the
// two ends given in the first and last places, spaced evenly and placed on
// surface s where the plane through point with the normal cuts it
// (tmpledge2), or on surface s by its cut with the plane through the ends,
// else point by point (tmpledge1).
void tmpledge2(hxint s, Vec3 point, Vec3 normal, double* x, double* y, double* z, hxint n);
void tmpledge1(hxint s, hxint n, double* x, double* y, double* z);
// The interior nodes of one edge moved onto its surfaces as they stand.
void edgeprojnodes(const Nodegrid& g, const hxint edge[6], double tol);
// Node step 2: the mid-side nodes of every attached edge onto the first two
// surfaces that hold it.
void edgeattach2(const Nodegrid& g, double tol);
// Plate and disk parts: the interior nodes of every line of a spacing or
// distribution record (of at least 2 node steps, 3 for "das" and "drs",
// unless the preview holds records back; of at least two reduced edges for
// list 12; every index edge present) marked as distributed (-8) where their
// word is 0.
void distmark2d(const Nodegrid& g);

// The nodes of the attached points, edges and faces inside the box (full
// indices) projected onto their surfaces and given code. mode 1 takes
// points, edges, faces and a face's interior index lines (the region pass
// of the interpolation); mode 0 only the cell interiors of faces (the
// build, the relaxation passes). found (when given) is 1 when a record met
// the box.
void projsfnodes(const Nodegrid& g, const hxint box[6], hxint code, hxint mode = 0,
                 hxint* found = nullptr);
// Node step 2: the mid-side nodes of attached faces inside the box, kind 1
// those of the edges, kind 2 the face centres.
void faceproject(const Nodegrid& g, const hxint box[6], hxint kind, hxint* found = nullptr);
// After a line or face region was filled: its index-grid points strictly
// inside the region (reduced indices) projected again onto the surfaces
// attached at them; the edges strictly inside its faces moved onto their
// surfaces (regedgedist). tol is the part's length scale.
void regedgefix(const Nodegrid& g, const hxint reduced[6], double tol);
void regedgedist(const Nodegrid& g, const hxint reduced[6], double tol);
// The point p of the node at reduced red and full indices full onto every
// surface attached there.
void sfnodeproj(const hxint red[3], const hxint full[3], Vec3& p, double tol);
// A node of the volume transitions at the fractional full-index position
// (fi, fj, fk) put onto the surfaces (at most three) of the list-8 records
// that hold it within 0.01 of an index; nothing while "prtrnd" is off.
void projtrnode(double fi, double fj, double fk, double p[3]);
// Projects the point p in place onto the n edge objects listed in items (n
// 1 to 8) and gives the unit tangent there; status 0 when projected. The
// edge objects (the attachment items of curves and surface edges) are not
// built: every call leaves the point and answers 1.
[[nodiscard]] hxint projedgeobj(double p[3], double t[3], const hxint* items, hxint n);

}  // namespace hx
