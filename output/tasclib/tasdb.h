// The TASCflow database library, TASCLIB: its state from TGINIT to TGCLOS,
// one object that every routine of the library takes first (no state of
// its own elsewhere, so that two libraries can live side by side in a test).
// The library keeps its bulky data in two work arrays it owns, a REAL one
// and an INTEGER one, as named arrays of a directory (taswork); its small
// tables are the subgrid registry (tasstate), the parameter store
// (tasparams), the subgrid table of the grid declaration (tasgrid) and the
// files it writes.
//
// Every public routine (six letters: "T", G general, R read or W write, and
// a stem) returns its status: 0 for success, else 10000 x column + 100 x row
// + n (column 1 general, 2 read, 3 write; the row of the routine in the
// routine table; n 0 for an internal error), and reports it through TGPERR.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "output/outfiles.h"

namespace hx {

inline constexpr hxint tasdirsize = 4000;    // entries of the named-array directory
inline constexpr hxint tasregmax = 1000;     // subgrids of the registry
inline constexpr hxint tasparammax = 12000;  // entries of the parameter store
inline constexpr hxint tasvarsize = 120;     // database variable numbers

// A sorted name index: up to capacity - 1 names of at most 20 characters,
// each with a value, in slots, and the slots in ascending name order.
struct Tasindex {
  hxint cap = 0;
  std::vector<std::string> names;
  std::vector<hxint> values;
  std::vector<hxint> order;  // slots in ascending name order
  void init(hxint capacity);
  // 0 and the value, or -1 when absent.
  [[nodiscard]] hxint find(std::string_view name, hxint& value) const;
  // Replaces the value of a name or adds it; -1 when full.
  [[nodiscard]] hxint insert(std::string_view name, hxint value);
  [[nodiscard]] hxint remove(std::string_view name);
  // The name of the first slot holding the value; -1 when none.
  [[nodiscard]] hxint nameof(hxint value, std::string& name) const;
};

// An entry of the named-array directory: the first word of its block, five
// dimensions (a free block its length in d[0], 1 in the others), its status
// and its tag.
namespace tasblock {
inline constexpr hxint unused = 0, freereal = 1, freeint = -1, freetemp = 101, real = 2, integer = -2, temp = 102;
}  // namespace tasblock
struct Tasentry {
  hxint pos = 0;
  hxint tag = 0;
  hxint d[5] = {0, 0, 0, 0, 0};
  hxint status = tasblock::unused;
  hxint length() const { return d[0] * d[1] * d[2] * d[3] * d[4]; }
};

// A parameter: its name (at most 20 characters), its value text and flag.
struct Tasparam {
  std::string name, value;
  hxint flag = 0;
};

// A subgrid: its name (40 characters at most, upper case) and its 15 words:
// per global direction I, J, K its local dimension and the map row c0..c3
// (global = c0 + c1 i + c2 j + c3 k).
struct Tassub {
  std::string name;
  std::array<hxint, 15> w{};
};

// A file the library writes: open or not, its record form.
struct Tasfile {
  Outfile out;
  bool open = false;
  hxint form = 1;
};

struct Tasdb {
  bool initialised = false;
  bool dimsdone = false;  // every subgrid of the grid given (TWGDIM)
  bool readdone = false;  // set by no routine of this program
  hxint lr = 0, li = 0, lt = 0, third = 0;
  hxint msgunit = 6;  // the library's report unit: its reports go through the message printer
  // The work arrays, words from 1 (word 0 unused).
  std::unique_ptr<double[]> rw;
  std::unique_ptr<hxint[]> iw;
  double& r(hxint k) { return rw[static_cast<std::size_t>(k)]; }
  hxint& i(hxint k) { return iw[static_cast<std::size_t>(k)]; }
  // The file names given to TGFILE (blank: the default), the files.
  std::string grdname, bcfname, rsoname;
  Tasfile grd, rso, bcf;
  bool grdvars = false;  // a coordinate variable written to the GRD file
  // The grid declaration: the block count (-1 not given, 0 single grid),
  // the subgrids defined, the table of subgrids 1..1000.
  hxint nblk = -1, ndef = 0;
  std::vector<Tassub> subs = std::vector<Tassub>(tasregmax + 1);
  // The subgrid registry: entry 0 the global grid, 1..count the subgrids.
  std::vector<Tassub> reg = std::vector<Tassub>(1);
  // The interfaces recorded, the block-off boxes collected.
  hxint nint = 0, nbo = 0;
  // The parameter store: the sorted part and the top part (newest last).
  std::vector<Tasparam> sorted, top;
  // The named-array directory (entries 1..4000) and its name index.
  std::vector<Tasentry> dir = std::vector<Tasentry>(tasdirsize + 1);
  Tasindex ndx;
  // The database variable index (made at its first use).
  Tasindex varndx;
  bool varndxmade = false;
  // The pending message lines of the routine failing now.
  std::vector<std::string> pending;
  // The GRD and BCF units (kept across TGINIT).
  hxint grdunit = -1, bcfunit = -1;
};

}  // namespace hx
