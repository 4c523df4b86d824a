// How a caller starts and ends its use of TASCLIB, and the library's files:
// TGINIT brings every part of the state to its start with work arrays of
// the sizes given, TGFILE names a file of a kind (GRD, BCF, RSO) and its
// record form, the files are opened by the first routine that writes them,
// and TGCLOS ends the library's work and closes the GRD and RSO files (the
// caller closes the BCF file). Every file is written under a temporary
// name beside its own and takes its name only when it is closed complete;
// a file dropped (a failed write) leaves nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

[[nodiscard]] hxint TGINIT(Tasdb& db, hxint lr, hxint li, hxint third);
[[nodiscard]] hxint TGFILE(Tasdb& db, std::string_view type, std::string_view name, std::string_view form);
// Closes the GRD and RSO files, complete (keep) or dropped; the status is 0.
hxint TGCLOS(Tasdb& db, bool keep = true);
// The BCF file closed, complete or dropped.
void tasbcfclose(Tasdb& db, bool keep);
// The units of the GRD and BCF files: v >= 0 stores v, a negative v gives
// the stored unit back.
hxint tasgrdunit(Tasdb& db, hxint v);
hxint tasbcfunit(Tasdb& db, hxint v);
// The file of a kind ("GRD", "BCF") opened under the name TGFILE gave it
// (its default "grd" or "bcf" without one): 0, 1 for a kind without file
// information, else the system's status of the open.
[[nodiscard]] hxint tasfileopen(Tasdb& db, std::string_view kind, Tasfile& file, std::string& name);
// The report of the library's input/output failure n (1..20, the numbers
// with a text), through the message printer.
void tasioerr(hxint n);
// The diagnostic dump of an integer array of ni x nj x nk: a line of 36
// asterisks, the title, the line again, then i, j, k and the element.
std::string tasdumpi3(const hxint* a, std::string_view title, hxint ni, hxint nj, hxint nk);

}  // namespace hx
