// Block and part data files (netCDF classic datasets). A part data file
// carries a finished block part to later runs: its nodes, index and
// coordinate lists, a raw copy of its recorded commands (work array 14) and
// the block-boundary interfaces it defined. A block data file is any such
// file read back one interface at a time by "getbb".
//
// The dimensions and variables and their order of definition are the file
// format: the reader finds the interfaces by dimension id (2, 4, 6 ...).
// Interface v is stored under the decimal name of v - 1 ("dim20", "dim30",
// "area99_0", "x_0" ... for interface 1).
#pragma once

#include <string>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The low-level routines return 0, or: -1 a netCDF call failed (reported on
// the terminal), -2 the close failed, -3 the file could not be opened or
// created, -4 out of memory; gtnmnd also -5 not found (dimid then
// 2 numinf + 2) and -6 the file has no variable "numinf"; gtnmnd and transf
// -7 a count of the file (interfaces, nodes, values) that is no whole
// number or does not fit the file's dimensions or its length, -8 a file
// that is damaged (a count of its header beyond its length) or no dataset
// the library reads. Files that are only read are opened read-only.

// Finds interface number target: np its node count, dimid the id of its
// "dim2" dimension.
[[nodiscard]] hxint gtnmnd(const std::string& name, hxint& np, hxint target, hxint& dimid);
// Reads the interface whose "dim2" dimension has id dimid into column v of
// the area records (ldarea = 27 reals a column), column v of the interface
// words (ldinfo = 12 a column) and the coordinates from position offset + 1
// (x, y, z, then the node numbers 1..ni nj as reals).
[[nodiscard]] hxint transf(Realout area, Realout coords, hxint* info, hxint ldinfo, hxint ldarea,
                           const std::string& name, hxint offset, hxint dimid, hxint v);

// What a part data file holds, for wrtprt.
struct Prtdata {
  const hxint* bblist;  // interface numbers, entries first + 1 .. last (1-based)
  hxint first, last;
  Realarr x, y, z;           // node coordinates over the full index space, i fastest
  const hxint* nodenum;      // node numbers
  const hxint* cons;         // node constraints
  const hxint* words14;      // the words of work array 14
  hxint len14;               // their number
  Realarr temp, pressure;    // written when tflag (pflag) is positive
  hxint tflag, pflag;
};
[[nodiscard]] hxint wrtprt(const Prtdata& data, const std::string& name);

// The "getbb" access to a block data file. mode 2: status 0 when the file
// exists, 1 when not. mode 3: finds interface fileno (status 2 not found, 4
// not a block data file, 0 found) and keeps it for the next call. modes 0
// and 1: reads that interface into interface slot alias; mode 0 leaves a
// defined slot alone with status 3. A damaged file, or counts that do not
// fit it, fail the command: status bbfilerefused after the message and the
// input-error report, nothing stored. Open failures, memory and netCDF
// errors are reported and end the run.
inline constexpr hxint bbfilerefused = 5;
void bbfileread(const std::string& name, hxint fileno, hxint alias, hxint& status, hxint mode);

// Writes the part data file of the current part (index and coordinate
// lists from the part's index space). bblist entries first + 1 .. last are
// sorted first. Failures are reported and end the run.
void prtfilewrite(const std::string& name, hxint* bblist, hxint last, hxint first, Realarr x,
                  Realarr y, Realarr z, const hxint* nodenum, const hxint* cons,
                  const hxint* words14, Realarr temp, Realarr pressure, hxint len14, hxint tflag,
                  hxint pflag);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void datafilesreset();

}  // namespace hx
