// The ABAQUS material command's working state and its tables of values:
// the rows of a table are staged in a local buffer, compacted to the
// table's width and appended to work array abaqmat when the table is
// complete, and the material's record words say where each table lies and
// how it is shaped (the layout the ABAQUS deck writer reads).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// One value of a row: its prompt and its row word (from 1).
struct Rowval {
  const char* prompt;
  hxint at;
};

// A word of a row's sub-loop: a value into row word at, or (list) the
// field-variable list "Field Variable..." from row word at to the end of
// the staged row.
struct Rowopt {
  const char* word;
  const char* prompt;  // the value's prompt, or the list's item name
  hxint at;
  bool list = false;
};

// A record word that a table sets to a constant.
struct Recset {
  hxint word = 0;
  double value = 0.0;
};

// How the row before a further row is asked for.
enum class Rowlook {
  term,    // a ";" or ":" ends the table
  number,  // anything but a number ends the table
};

// The shape of one table of values.
struct Tablespec {
  hxint offsetword;                  // := the length of abaqmat before the table
  std::span<const Rowval> values;    // the row's values, in prompt order
  hxint staged;                      // words of a staged row (preset unset)
  const char* subprompt = nullptr;   // the row's sub-loop, when it has one
  std::span<const Rowopt> opts = {};
  const char* suberror = nullptr;    // the sub-loop's error; null: " error - illegal option - " and the word
  const char* look = nullptr;        // the prompt before a further row
  bool firstlook = false;            // also before the first row
  Rowlook lookkind = Rowlook::term;
  bool emptyends = false;            // rows end at ";" of the sub-loop, an empty row ends the table (no closing)
  bool widthbyuse = false;           // width: the last row word given in any row
  hxint rowsword = 0, nfvword = 0, widthword = 0;
  Recset pre[2] = {};                // set at the start
  Recset post[2] = {};               // set after the table
  Recset level = {};                 // set as each row is staged (before its values when levelfirst)
  bool levelfirst = false;
  hxint fixedwidth = 0;              // a width that the field variables do not change (0: by rule)
};

// The command's state for one material: the tables completed so far are
// already in abaqmat.
class Abqcmd {
 public:
  explicit Abqcmd(hxint m) : mat(m) {}
  hxint material() const { return mat; }
  // Record word k of the material.
  void set(hxint k, double v) const;
  // The error message, the input-error report; false (the command ends).
  bool fail(std::string_view text) const;
  // " error - illegal option - " and the 8-character word.
  bool failword(const char* word8) const;
  // One real for each value, into record words; false when the command ends.
  bool values(std::span<const Rowval> vals) const;
  // Reads one table and appends it; false when the command ends.
  bool table(const Tablespec& t) const;
  // The closing " ; :" of a table: it must read ";".
  bool closing() const;
  // Appends words to abaqmat (compacted rows).
  void append(const std::vector<double>& words) const;

 private:
  hxint mat;
};

// A keyword of the command and what it reads.
using Abqrun = bool (*)(const Abqcmd&);
struct Abqkeyword {
  const char* word;
  Abqrun run;
};

// Reads a word with the prompt and runs its keyword from the table; a word
// in none: the error text, or with a null text " error - illegal option - "
// and the word. False when the command ends.
bool abqchoose(const Abqcmd& c, std::string_view prompt, std::span<const Abqkeyword> table,
               const char* error);

// The table keywords: thermal, transport and elastic tables; inelastic and
// viscoelastic tables.
std::span<const Abqkeyword> abqthermkeys();
std::span<const Abqkeyword> abqinelkeys();

}  // namespace hx
