// The case control of a NASTRAN deck, the lines before its "BEGIN BULK":
// its SET definitions read as the model's node and element sets, its
// subcases' LOAD selections as the model's load cases, its TITLE as the
// output title; what the model does not hold (output requests, SPC and MPC
// selections, the executive statements but SOL) named as not read.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "readers/nastran/nasbulk.h"

namespace hx {

// A run of ids, first to last (one id: first == last).
struct Nascaserun {
  hxint first = 0, last = 0;
};

// A SET of the case control: its number, its line, the name of hx's own
// comment before it ("$ Node set top"), what it is read as (its comment's
// kind, else the requests that name it), and its ids.
struct Nascaseset {
  hxint number = 0, line = 0;
  std::string name;
  std::string nodename, elemname;  // the sets it is read as (empty: none)
  bool nodes = false, elements = false;
  bool reals = false;  // a set of real numbers (times, frequencies): not read
  bool all = false;    // "ALL": not read
  std::vector<Nascaserun> runs;
};

struct Nascase {
  std::vector<Nascaseset> sets;
  hxint topload = 0;       // the highest load set LOAD selects
  std::string title;       // TITLE's text, 80 columns (empty: none)
  bool titled = false;
  std::vector<std::string> left;  // what the read passes over, named as not read
};

// The case control of the lines parsed: false after the error of a line
// it cannot read (said with its file and line).
[[nodiscard]] bool nascaseparse(const std::vector<Nastextline>& lines, Nascase& c);

// At every build, after its elements: the sets made of the build's grids
// and elements; at the first, the title and the load cases. What is not
// read goes into the case's list.
void nascaseread(Nascase& c, bool first);

}  // namespace hx
