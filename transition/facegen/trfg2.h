// The face transitions of the second group over one piece of a
// transitional face, linear bricks: 3 by 3 (13 bricks to each coarse
// element), 3 by 2 (20 to each coarse element by a pair), 2 by 3 (18 to
// each pair by a coarse element) and 2 by 2 (28 to each pair by a pair). They refine direction 1 first: layer B
// over the coarse face splits direction 1, layer A splits direction 2, and
// the fine face closes the cell. One body over the three templates: the
// checks at entry, the node numbers kept for the transition's other pieces
// under the second group's keys, the blend layers, then the bricks whose
// index centroid lies in the piece's box with their new corner nodes, their
// boundary faces and the bricks through the element layer's services; for
// the AUTODYN output the four node layers, the comment line and the border
// chains instead of bricks. The cells are aligned to the fine face's
// first index: a piece that starts or ends inside a cell builds only the
// cell's bricks whose index centroid lies in its box.
#pragma once

#include "core/types.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfg2tab.h"

namespace hx {

// The layers of a face whose F and K are sized (K m1 by m2): A over F's
// first extent by 2 (m2 - 1) (3 by 3, 2 by 3) or 3 (m2 - 1)/2 (3 by 2, 2 by
// 2), B over 2 (m1 - 1) (3 by 3, 3 by 2) or 3 (m1 - 1)/2 (2 by 3, 2 by 2)
// by m2, every word 0.
void trfg2size(Trfgsets& s, Trfg2kind k);

// The second group's kept node words of transition trnum (its own keys)
// into the sets: A and B take them, F and K where they hold no node yet;
// unless all four entries hold the sets' counts the layers start without
// nodes. And the sets' node words kept for the transition's next call.
void trfg2take(Trfgsets& s, hxint trnum);
void trfg2keep(const Trfgsets& s, hxint trnum);

// The piece a.fi1 .. a.fi2 by a.fj1 .. a.fj2 of the face of bounds a.bounds.
// Not done, nothing built or kept: a wrong ratio or inexact count (the
// ratio warning); with the ratio warning also an orientation code outside
// 1-6, a transition number below 1, layers not sized as trfg2size sizes
// them, or a piece or face bounds outside the fine face; a piece whose box
// cannot be taken (its warning); with node layers a fine face whose normal
// is undefined or a layer refused.
[[nodiscard]] Trstatus trfg2a(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);
[[nodiscard]] Trstatus trfg2b(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);
[[nodiscard]] Trstatus trfg2c(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);
[[nodiscard]] Trstatus trfg2d(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);

}  // namespace hx
