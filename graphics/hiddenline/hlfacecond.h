// The face conditions of the merge phase's "display" picture, read from
// the 4-node face records: symbols on the visible faces of a condition (an
// octagon where the face is seen nearly head-on, else an arrow along its
// normal), the failure crosses of a symmetry plane with failure, octagons
// at the faces of non-reflecting boundaries and interface segments, the
// radiation enclosure's face numbers, the pressure and bulk-fluid arrows,
// and the shell normals of both element orders. A face is drawn only when
// all four corners are visible; degenerate faces are counted while setting
// 47 is armed and warned of once.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/wireframe/elemwire.h"

namespace hx::hl {

// Kinds 4 (electric flux), 8, 9 (radiation boundary, enclosure), 10 (flux,
// sized by the face's value), 11 (convection), 63 (thermal boundary
// convection).
void dspfacesyms(const Itemctx& x, hxint kind, Hlsink& out);
// Kind 21: symmetry plane n with failure, a cross of each face's diagonals
// shortened by its failure stress against the plane's least.
void dspfailplane(const Itemctx& x, hxint plane, Hlsink& out);
// Kinds 22 (non-reflecting boundary) and 46 (interface segments).
void dspfacemarks(const Itemctx& x, hxint kind);
// Kind 40: the radiation enclosure faces' numbers (hidden faces counted).
void dspenclnums(const Itemctx& x);
// Kinds 5 (pressure of load curve n) and 76 (bulk fluid n): an arrow
// through each visible face's centre, against its normal for a positive
// load, relative to the largest.
void dsppressure(const Itemctx& x, hxint kind, hxint n, Hlsink& out);
// Kind 3: the segments of sliding interface n's side ("m", "msr",
// "mast", "master"; "b", "both"; else the slave side) as face symbols in
// pen 7 (master) or 2 (slave), and the slave nodes of a node-to-surface
// interface as hexagons.
void dspslide(const Itemctx& x, hxint n, std::string_view sideword, Hlsink& out);
// Kind 73: which way each face of the face set (name packed in two words)
// points, an octagon head-on (its strokes from behind), else an arrow
// along its normal.
void dspfacenorm(const Itemctx& x, std::int64_t w1, std::int64_t w2, Hlsink& out);
// Kind 39: the facing of the shown shells of both element orders.
void dspshellnormals(const Itemctx& x, const Polylists& p, Hlsink& out);

}  // namespace hx::hl
