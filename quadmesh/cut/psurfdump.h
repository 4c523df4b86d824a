// The diagnostic dumps of polygon surfaces and of a trimming, for looking at
// the mesher's work while it is developed; no stage calls them. Each dump is
// a text builder, which any build has and tests read, and an entry point
// that writes its text to fixed names in the working directory: only in a
// debug build, only with the setting qmdumps on, never through a symbolic
// link or into anything but a plain file, a failed write warned. The
// sub-triangle curves of subtridump, command-language text the program
// could read back, go to their own dump file, not to standard output.
//
// Files: "vpsurf.nod" and "vpsurf.ele" (psurfdump: the nodes of every
// surface numbered on from 1, the elements named "psurf<k>" by surface;
// trimdump: an empty node file and the elements of what the cut leaves
// unassigned), "vpsurf2d.nod" and "vpsurf2d.ele" (psurfdump2d: one surface
// in its disk), "vpsurf.crv" (subtridump, each call appended).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// Whether the entry points write: a debug build with qmdumps on.
bool qmdumpsactive();
// Writes text to the plain file name in the working directory (appended
// to it when append): refuses a symbolic link, a directory, a FIFO or a
// device there, and warns when it cannot write.
bool qmdumpwrite(std::string_view name, std::string_view text, bool append = false);

// The text builders: the node and element files of a chain of surfaces and
// of one surface in its disk; the element file of a trimming (the subtab of
// the surface's elements, the cut list from head; the marks untouched); the
// curves of the sub-triangles reached from start (all 0: every one, else
// those the cut left unassigned), curve numbers from qmcurdno + 1 on.
std::string psurfdumpnodes(std::span<const Qmpsurf> chain);
std::string psurfdumpelems(std::span<const Qmpsurf> chain);
std::string psurfdump2dnodes(const Qmpsurf& s);
std::string psurfdump2delems(const Qmpsurf& s);
std::string trimdumpelems(const Qmpsurf& s, const std::vector<Subtri*>& subtab);
std::string subtridumptext(hxint all, const Qmpsurf& s, Subtri* start, Cutpt* head, hxint group);

// The entry points.
void psurfdump(std::span<const Qmpsurf> chain);
void psurfdump2d(const Qmpsurf& s);
void trimdump(const Qmpsurf& s, const std::vector<Subtri*>& subtab, Cutpt* head);
void subtridump(hxint all, const Qmpsurf& s, Subtri* start, Cutpt* head, hxint group);

}  // namespace hx
