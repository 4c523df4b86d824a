// The attachment and projection passes of the generation stages, first
// form: edges and faces attached to 3D curves and surfaces, the projections
// of attached nodes and faces, and the pairing of same-part interface
// regions. The curve, surface and interface commands that record their
// work are not built; a pass whose list holds records reports once per
// build that they are not applied, and otherwise returns at once.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

// Edges and faces attached to 3D curves (list 32).
void curattach3d(const Nodegrid& g);
// Edges and faces of the surface-attachment records (list 8).
void projsfedges(const Nodegrid& g);
// The distribution of every edge with its attachments and projections.
void edgedistpass(const Nodegrid& g);
// Edge nodes moved onto their curves and surfaces (one surface; several).
void edgeattach1(const Nodegrid& g);
void edgeattach2(const Nodegrid& g);
// The nodes of the region (full indices) that surface records cover,
// projected onto their surfaces and given the node word code.
void projsfnodes(const Nodegrid& g, const hxint box[6], hxint code);
// The recorded face projections over the box, mode 1 or 2.
void faceproject(const Nodegrid& g, const hxint box[6], hxint mode);
// After a line or face region was filled: its inner grid points projected
// again onto the surfaces of the attachment records that hold them, and
// the node lines through a face redistributed on those surfaces (reduced
// indices).
void regedgefix(const Nodegrid& g, const hxint reduced[6]);
void regedgedist(const Nodegrid& g, const hxint reduced[6]);
// Projects the point p in place onto the n edge objects listed in items (n
// 1 to 8) and gives the unit tangent there; status 0 when projected. The
// edge objects (the attachment items of curves and surface edges) are not
// built: every call leaves the point and answers 1.
[[nodiscard]] hxint projedgeobj(double p[3], double t[3], const hxint* items, hxint n);
// Pairs the same-part interface records (list 49) and marks their nodes,
// edges and faces in map group n; adds to the marked count.
void bbpairmark(hxint n, const Nodegrid& g, hxint mode);

}  // namespace hx
