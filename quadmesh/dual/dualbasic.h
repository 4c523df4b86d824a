// The simplest templates of a factor's dual and the steps all template
// builders share: the attachment of a template's records to the real
// boundary, the records of a template's chosen positions and the data of
// the records between them; gendualhexagon (a six-segment factor cut into
// two cells), gendualdisk (an a by b grid ringed by one layer of n cells)
// and gendualquad (a four-segment factor as one cell).
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

// Real record (q + p) mod n takes source record p's cell; with keep the
// source's nocell bit goes with it, else it is cleared. The cell's side
// that led to the source record then leads to the real one.
void dualattach(std::vector<Qmfnode>& real, std::vector<Qmfnode>& source, hxint q, bool keep);
// The same for one real record r and its source s.
void dualrepoint(Qmfnode& r, Qmfnode& s, bool keep);

// Copies of the records at the chosen positions pos, numbered 0..k-1 and
// partnered by part (local numbers).
std::vector<Qmfnode> duallocal(const std::vector<Qmfnode>& real, std::span<const hxint> pos,
                               std::span<const hxint> part);
// The disk parameters and points of the records that are not chosen, in
// cyclic order from the one after pos[0].
std::vector<Dualnew> dualrest(const std::vector<Qmfnode>& real, std::span<const hxint> pos);

// A template's core: one cell per row of table, numbered from first, its
// links 0..3 a local record (k >= 0) or core cell -1-c (c = 0, 1, ...);
// a record linked gets the cell (its nocell cleared).
std::vector<Qmcell*> dualcore(Dualcells& cells, std::vector<Qmfnode>& L, std::span<const std::array<int, 4>> table,
                              hxint first, double u, double v, hxint parity);

// Each sets count to the cells it made (qmdualbuild's included).
void gendualhexagon(hxint s, std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint parity);
void gendualdisk(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint a, hxint b,
                 hxint& parity, hxint nocellflag);
void gendualquad(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint parity);

}  // namespace hx
