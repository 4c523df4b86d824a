// List editor panels: the tool windows of the point-list, edge-list,
// spot-weld node list and save-surfaces tools show their lists as a cell
// table with editing controls (Insert after a row, Clear, Append, Prepend,
// Insert Mode, Delete a range, the digits, the spot weld and definition),
// built once by one of four builders: a box, the table right after it, the
// grid of cells filling the lower part with the scroll bar at its right,
// the controls in rows above (in a column to the right for the surfaces).
// Each returns the first cell, the handle the tool keeps for its table.
#pragma once

#include "core/types.h"

namespace hx {

// The point-list, edge-list, save-surfaces and spot-weld node list panels.
hxint wleditfull(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                 hxint celllen);
hxint wleditbasic(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                  hxint celllen);
hxint wleditdelete(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                   hxint celllen);
hxint wleditnodes(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                  hxint celllen);

// The controls of a table (0 for one the panel does not have).
struct Wlistcontrols {
  hxint insert = 0, clear = 0, after = 0, insmode = 0, append = 0, prepend = 0, remove = 0, from = 0, to = 0,
        digits = 0, spotweld = 0, definition = 0;
};
// Records a table's words (first row, rows and capacity until the tool's
// supplier gives them), marks its box as framing a table and gives every
// cell its table, grid row and column.
void wleditbind(hxint box, hxint table, hxint firstcell, hxint columns, hxint rows, hxint firstrow, hxint rowcount,
                hxint capacity, const Wlistcontrols& c);

}  // namespace hx
