// Scrolled cell lists: a long list of records shown as a grid of text
// fields (a fixed number of visible rows and columns of cells, a row number
// before each row, a scroll bar, the editor controls of the list panels).
// The records are not kept here: the tool that owns a table answers
// numbered operations on cells through its supplier routine. A cell's
// state word holds its grid column (bits 8-15) and grid row (bits 16-23),
// its word 19 the table; the table is the item after its box (handle + 12).
// Data cell (r, c) has the index (r - 1) * columns + c; grid row g shows
// data row first + g - 1.
#pragma once

#include "core/types.h"

namespace hx {

// The words of a cell table (handle + k).
namespace wtword {
inline constexpr hxint first = 0, rows = 1, capacity = 2, visible = 3, columns = 4, insmode = 5, firstcell = 6,
                       box = 7, scrollbar = 8, current = 9, insert = 10, clear = 11, insmodebtn = 12, after = 13,
                       append = 14, prepend = 15, remove = 16, from = 17, to = 18, event = 19, detail1 = 20,
                       detail2 = 21, digits = 22, spotweld = 24, definition = 25, further = 26;
}

// The supplier's operations.
namespace wlistop {
inline constexpr hxint text = 1, store = 4, hasvalue = 6, insert = 7, remove = 8, current = 9, firstrow = 11,
                       capacity = 12, rows = 13;
}
// value (a cell index, a row or an answer), buf and n (room in, length out)
// by the operation; true when it answers.
using Wlistsupplier = bool (*)(hxint& value, char* buf, hxint& n, hxint op);

// The table of a cell (0 for an item that is no cell), the table's first
// cell, the cell at a grid column and row (0 when none), a cell's grid
// column and row.
hxint wlisttable(hxint cell);
hxint wcellfirst(hxint item);
hxint wlistcell(hxint cell, hxint column, hxint row);
hxint wcellcolumn(hxint cell);
hxint wcellrow(hxint cell);

void wlistinit(hxint cell, Wlistsupplier s);
void wlistshow(hxint cell, Wlistsupplier s, hxint row);
// Fill modes: 2 from the supplier, 0 blank, -1 blank and disabled.
void wlistfill(hxint cell, Wlistsupplier s, hxint firstindex, hxint mode, hxint gridrow, hxint count);
void wlistscroll(hxint cell, Wlistsupplier s, hxint first, hxint column, hxint gridrow);
void wlistinsert(hxint cell, Wlistsupplier s, hxint after, hxint count);
void wlistdelete(hxint cell, Wlistsupplier s, hxint from, hxint to);
void wlistrefresh(hxint cell, Wlistsupplier s, hxint from, hxint to, hxint mode);
void wlistadvance(hxint cell, Wlistsupplier s);
hxint wlistgap(hxint cell, Wlistsupplier s, hxint row);
hxint wlistcurrent(hxint cell);
void wlistsetcur(hxint cell, hxint row);
hxint wlistref(hxint cell);
void wlistrange(hxint cell, hxint& from, hxint& to, hxint& error);
hxint wlistinsmode(hxint cell);

}  // namespace hx
