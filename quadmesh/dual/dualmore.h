// Template builders beside the dispatcher's catalogue that no stage calls:
// the fixed triangles qmmiter87 (8 segments, 7 cells), qmmiter1215 (12,
// 15) and qmmiter64c (gendualmiter64 with its cells at the centroid), the
// stretched triangles qmmiter87x and qmbox63x (a fixed core widened by
// inserted chords), the caps qmcap4, qmcap6 and qmcap8 (a band of cells
// along a run of the boundary, a miter template inside), the triangles
// with a short side qmmiter2ab and qmmiter1ab, and qmshiftcells, which
// renumbers a finished template.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

// The fixed triangles on records s, s+1, ...: qmmiter87 numbers its cells
// from n + count and adds 7 (corners after 0, 2 and 6); qmmiter1215 and
// qmmiter64c number theirs from n and set count to 15 and 4. Every cell at
// the mean of the records' u, v; partners written.
void qmmiter87(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void qmmiter1215(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void qmmiter64c(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);

// The triangle of sides c + d, 2e + c + f and d + f segments from point
// s + 1 (n = 2(c + d + e + f), all at least 1): qmmiter87 widened; count
// grows by its cells.
void qmmiter87x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint c, hxint d, hxint e,
                hxint f, hxint& parity, hxint nocellflag);

// The triangle of sides c + e, d + e and c + d segments (n = 2(c + d + e),
// all at least 1): gendualbox63's three corner cells widened, c d + d e + c e
// cells in all; count set to them.
void qmbox63x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint c, hxint d, hxint e,
              hxint& parity, hxint nocellflag);

// The caps: a band of cells along 4, 6 or 8 consecutive segments (n even
// and at least 6, 8 or 10), one cell a segment between the band and the
// boundary (qmcap6 and qmcap8 with one corner cell on two segments, at the
// run's end the mirror flag chooses), the band's two outer segments each
// other's partners; the polygon inside filled by a miter template. count
// set to all their cells.
void qmcap4(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint& parity, hxint nocellflag);
void qmcap6(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint& parity, hxint nocellflag,
            bool mirror);
void qmcap8(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint& parity, hxint nocellflag,
            bool mirror);

// The triangle whose sides from point s + 1 are 2, a and b segments (a, b
// at least 3, a + b even, n = a + b + 2): a core at the corner of the long
// sides, two cells closing the short side, min(a, b) - 3 chords inserted
// along each long side; count grows by 2 min(a, b) - 1 + 3 |a - b| / 2.
void qmmiter2ab(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint a, hxint b, hxint& parity,
                hxint nocellflag);

// The same with a short side of one segment (a + b odd, n = a + b + 1):
// one cell Z holds the short side and the segments either side of it; the
// core is gendualmiter64 (sides differing by one) or qmcap6. The seeds of
// the records the short side's chords insert are the records they stand
// for. count set to all the cells.
void qmmiter1ab(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint a, hxint b, hxint& parity,
                hxint nocellflag);

// Every cell reached from the records with a cell gets shift added to its
// number and both marks set to the other parity; parity flipped.
void qmshiftcells(std::vector<Qmfnode>& w, hxint shift, hxint& parity);

}  // namespace hx
