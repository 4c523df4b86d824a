// The stow files of the dialogue window: one file per phase, named by the
// phase's digit after the stow prefix, of 58-character records: seven
// directory records, then one block per dialogue put aside under a label.
// Only a file that reads as a stow file is ever added to, and only a file
// this run wrote, holding no dialogue, is removed at the end of the run.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/fieldkeys.h"

namespace hx {

inline constexpr hxint stowunit = 47;
inline constexpr hxint stowrecl = 58;    // characters of a record
inline constexpr hxint stowplaces = 20;  // dialogues a stow file holds
inline constexpr hxint stowlabel = 10;   // characters of a label
inline constexpr hxint stowfirstblock = 8;
inline constexpr hxint stowmaxlists = 800;  // list numbers packed beside their kind in a field's end

struct Stowdir {
  hxint count = 0;
  hxint last = 1;  // the last record used; 1: an empty file
  std::array<hxint, stowplaces> start{};
  std::array<std::string, stowplaces> label{};
};

// The file's digit of a phase code: "1" control, "2" part, "3" merge, "4"
// triangle part; empty for any other phase.
std::string stowdigit(hxint phase);
// The directory records 1 to 7 of a directory, and the directory read back
// from them: false when they are not those of a stow file.
std::array<std::string, 7> stowdirrecords(const Stowdir& d);
[[nodiscard]] bool stowdirparse(const std::array<std::string, 7>& recs, Stowdir& d);

// The stow state of the phase: its directory and file, whether that file
// may be written (false: a file of that name that is no stow file).
struct Stowstate {
  std::filesystem::path prefix;  // empty: the files are in the working directory
  std::filesystem::path file;
  Stowdir dir;
  bool writable = true;
};
const Stowstate& stowstate();
void setstowprefix(const std::filesystem::path& prefix);

// The phase change: the phase's stow file and, when one exists, its
// directory read so that stows go on after its last record.
void stowopen(hxint phase);

// The entry editor's words as a stow block keeps them: line length, place,
// cursor, window start, end, record and last, a reserved word, numeric
// mode, item start; and its 150-character edit line.
struct Stowedit {
  std::array<hxint, 10> words{};
  std::string line;
};

// Statuses of a stow.
namespace stowed {
inline constexpr hxint done = 0;
inline constexpr hxint full = 1;       // twenty dialogues stowed: the label becomes "NO SPACE"
inline constexpr hxint foreign = 2;    // the file of that name is no stow file: left alone
inline constexpr hxint unfit = 3;      // the dialogue does not fit the file's fields
inline constexpr hxint openfail = 4;   // the file cannot be opened or written
}  // namespace stowed

// Puts the open dialogue aside under label in the phase's stow file.
void dlgstow(const Dialogue& g, const Fieldcheck& c, const Stowedit& e, std::string& label, hxint& status);

// The records of one stowed dialogue's block, without the label record's
// place in the file: what dlgstow writes from the block's start; empty when
// a value does not fit its field.
std::vector<std::string> stowblock(const Dialogue& g, const Fieldcheck& c, const Stowedit& e,
                                   const std::string& label);

// At the end of the run: removes each stow file this run wrote that reads
// as a stow file holding no dialogue; every other file stays.
void stowclean();

// The per-run reset of the state of this file (registered at start-up by
// gui/hooks).
void stowreset();

}  // namespace hx
