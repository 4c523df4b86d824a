// The records that TASCLIB writes into a TASCflow file: the file header,
// the database header, the subgrid topology variable, and the database
// variables (a short integer header naming the variable by number, the
// index bounds of its section, and its values five to a line), with the
// table of the 120 variable numbers and the progress line of a file. Only
// the formatted records: this program names every file with the form "F".
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/types.h"
#include "output/outfiles.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// The name, or the number, of a database variable and its dimensions for
// a grid of NI x NJ x NK nodes: mode 1 the name of the number, mode 2 the
// number of the name (0 when unknown), another mode the number as given.
void vardims(Tasdb& db, hxint& number, std::string& name, hxint mode, std::array<hxint, 5>& d, hxint ni, hxint nj,
             hxint nk);

// A free-format record of integers on one line.
void tasintline(Outfile& f, std::initializer_list<hxint> values);
// The file header, the database header (program tag "ZEV"), the subgrid
// topology variable: 0, or -1 when a record cannot be written (the report
// of an inconsistent registry is printed).
[[nodiscard]] hxint univhead(Outfile& f);
[[nodiscard]] hxint restarthead(Outfile& f, hxint ni, hxint nj, hxint nk, hxint dims);
[[nodiscard]] hxint sgtophead(Tasdb& db, Outfile& f, std::string_view kind);
// One variable of the whole NI x NJ x NK node array, I fastest: the record
// (number, 6, the values-per-record count 100000), the bounds, the name
// record when the variable is known by name only (RFOUTA), the values
// five to a line in 1P,E14.7 fields each followed by a blank.
inline constexpr hxint tasmaxrecval = 100000;
void RFOUT(Outfile& f, std::span<const double> values, hxint number, hxint ni, hxint nj, hxint nk);
void RFOUTA(Outfile& f, std::span<const double> values, std::string_view name, hxint ni, hxint nj, hxint nk);
// The progress line of a file written ("W") or read.
void filemsg(std::string_view direction, std::string_view kind, std::string_view name);

}  // namespace hx
