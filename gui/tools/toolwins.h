// The window words of the list tools (the point-list, edge-list and
// spot-weld node list tools): each the window number of its tool window, 0
// while it is closed. The text fields' numeric filter reads them; the
// tools (gui/listtools/) set them as their windows open and close.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

namespace listtool {
inline constexpr hxint points = 1, edges = 2, spotwelds = 3, surfaces = 4;
}

// The window of a list tool (0 closed, or for a tool that does not exist).
hxint listtoolwin(hxint tool);
void setlisttoolwin(hxint tool, hxint win);
inline hxint edgelistwin() { return listtoolwin(listtool::edges); }
// The window of the point-list tool when it is open, else 0; the point-set
// editor's, which the editor sets as it opens and closes.
inline hxint ptlistpanel() { return listtoolwin(listtool::points); }
hxint ptedpanel();
void setptedpanel(hxint win);

// The point-list tool's number of significant digits and the most digits
// it allows, shared with its cell table.
hxint ptlistdigits();
void setptlistdigits(hxint n);
hxint ptlistmaxdigits();

// The point-list tool's reset of its optional end conditions, which the
// tables run before they delete rows; none until that tool registers it.
using Ptlistendreset = void (*)();
void setptlistendreset(Ptlistendreset f);
void ptlistendreset();

// The spot-weld node list tool's move to the spot weld and definition typed
// into its fields (op 0 the current one, 5 after Return); none until that
// tool registers it.
using Swlistgoto = void (*)(hxint op);
void setswlistgoto(Swlistgoto f);
void swlistgoto(hxint op);

// An in-memory list of cell texts that answers the cell tables' supplier
// operations (text, store, value test, insert, delete, current row, first
// row 1, capacity 2500, rows), columns cells a row: the list the tools'
// tables stand on until the tools keep records of their own.
void memlistreset(hxint columns);
bool memlistcell(hxint& value, char* buf, hxint& n, hxint op);
hxint memlistrows();
// The text of cell index k (1 ..), empty for none; the row made current last.
std::string memlisttext(hxint k);
hxint memlistcurrent();

// The line-editing tool's command for a finished edit, built into line
// (length characters; false when it builds none); none until that tool
// registers it.
using Lineditcmd = bool (*)(char* line, hxint& length);
void setlineditcmd(Lineditcmd f);
bool lineditcmd(char* line, hxint& length);

// The per-run reset (registered at start-up by gui/hooks).
void toolwinsreset();

}  // namespace hx
