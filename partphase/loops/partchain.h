// The chain of the block part loop: every word the loop compares, in the
// order of the comparisons, with what takes it. Part commands name their
// parser, the form they pass and the rule by which the part-changed flag
// follows the parser's result. The loop's own words name their handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

// How the loop's flags follow a parser's result.
enum class Afterrule : std::uint8_t {
  none,        // nothing
  flag,        // the part changed when the status is 0
  always,      // the part changed whatever the status
  changed,     // status 0: the part and its regions changed, the element selection cleared
  indicator,   // the same when the change indicator (extra) is 1
  tepro,       // status 0: functional load curves are applied (setting 30)
  esm,         // status 0: picture room reserved, the part changed
  bb,          // status 0: interface tables sized; the side decides the flags
  trbb,        // status 0: interface tables sized, the part changed
  platebb,     // status 0: interface tables sized; the second side changes the plate
  taken,       // status 1 (the command was taken): the part changed
  deleted,     // as changed, and the deletion flags brought up to date
  regions,     // status 0: the pictures' edge maps made again from the region maps
};

// The loop's own words.
enum class Loopword : std::uint8_t {
  parser, sd, abort, reso, dc, para, title, pt, cycorsy, plot, mof, cd, pwd, picture,
  savepart, mseq, measure, elm, elmoff, info, undo, decmd, actcmd, history, insprt,
  noop  // a plate or disk part: the word does nothing, its operands are skipped
};

struct Chainentry {
  const char* word;
  Loopword kind;
  Pcfunc parser;  // for Loopword::parser
  hxint form;
  Afterrule after;
};

// The groups of the chain in the order the loop offers a word to them: the
// part commands up to "cycorsy", the words from "darg" to "plot", and the
// picture chain ("mof", "cd", "pwd" and the picture words); and the plate
// and disk loop's own: its part commands up to "ili", its region graphics,
// measures and beams, and its picture words (form 1 the first group, which
// changes settings only).
enum class Chaingroup { commands, graphics, pictures, platecommands, plategraphics, platepictures };

// The entry of the word in the group, or nullptr; the comparison starts at
// entry from (an index into the group).
const Chainentry* chainfind(Chaingroup group, const char* word, std::size_t from = 0);
// The index of an entry in its group.
std::size_t chainindex(Chaingroup group, const Chainentry* e);
// The entries of a group, in the order of the comparisons.
std::span<const Chainentry> chaingroup(Chaingroup group);

}  // namespace hx
