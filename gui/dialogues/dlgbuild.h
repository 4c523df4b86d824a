// The dialogue the window shows and edits: the text of its fields with
// their markers, the fields and their value codes, the groups that start
// rows, the number slots and the value records; and its builder from a
// matched description. Its widths and codes are those the stow files keep.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "gui/dialogues/dlgparse.h"

namespace hx {

inline constexpr hxint dlgtextsize = 125000;  // characters of the dialogue text
inline constexpr hxint dlgtextlast = 124999;  // the last position text may take
inline constexpr hxint dlgslotfirst = 124980; // the first number slot, further ones 20 lower
inline constexpr hxint dlgslotwidth = 20;
inline constexpr hxint dlgmaxfields = 3000;
inline constexpr hxint dlgvrecchars = 50;     // characters of a value record
inline constexpr hxint dlgmaxvrecs = 9999;    // value records are numbered in four digits

// Value codes of a prompt field.
namespace dvalue {
inline constexpr hxint intext = 125000;        // above: at position code - 125,000 of the text
inline constexpr hxint emptynumber = 1;
inline constexpr hxint emptylist = -1;
inline constexpr hxint emptystring = -500001;
inline constexpr hxint bracketed = -3;         // k of k x 125,000 - r - 1: a value from record r on
inline constexpr hxint list = -1;
inline constexpr hxint string = -5;
}  // namespace dvalue

// Kind codes of a list as its items' fields keep them (odd: exclusive).
namespace dlistkind {
inline constexpr hxint exclone = 1;
inline constexpr hxint nonexclnone = 2;
inline constexpr hxint exclnone = 3;
inline constexpr hxint nonexclone = 4;
}  // namespace dlistkind

struct Dfield {
  hxint start = 0;  // position of the text (of an item: its "[")
  hxint end = 0;    // position of its last character
  hxint list = 0;   // of an item: its list's number, counted over the dialogue from 1
  hxint kind = 0;   // of an item: its list's kind code
  hxint value = 0;  // of a prompt: its value code; 0 for a field without input
  hxint len = 0;    // of a prompt: its value's length; of an item: 1 chosen, 0 not
};
struct Dgroup {
  hxint depth = 0;  // 0 at the top level, one more per suboption level
  hxint first = 0;  // the first field
  hxint last = 0;   // the last field; negative: hidden; first - 1: a literal's, not shown
};
struct Dvrec {
  hxint next = 0;  // the next record of the same value, 0 for the last
  hxint used = 0;
  std::string text;  // 50 characters
};

struct Dialogue {
  std::string text;  // position p is text[p - 1]
  hxint textend = 1;  // the position after the last character written
  hxint nextslot = dlgslotfirst;
  std::vector<Dfield> fields;  // field f is fields[f - 1]
  std::vector<Dgroup> groups;
  hxint nlist = 0;
  std::string cmd;            // the command name and its top-level entities, each with a blank behind
  std::vector<hxint> cmdpos;  // where each word after the command name starts
  hxint firstin = 0;          // the field with the input focus, 0 for none
  hxint firstgrp = dlgmaxfields;
  bool refocus = true;
  bool editing = false;
  hxint fld1 = 0, fld2 = 0;  // the first prompt fields of the entities "1" and "2"/"2a"
  bool fld2a = false;
  // How the index fields at fld2 are filled: 0 a region; a vertex in the
  // modes 1 ("9", "pa1": only while the focus is on them), 2 ("171": the
  // last group's fields when the focus lies after them) and 3 ("spr4": the
  // one of the two vertex places that holds the focus).
  hxint fldmode = 0;
  hxint vtxplace[2] = {0, 0};
  hxint vtxword = 0;  // the vertex place fld2 was last set to
  hxint top = 0, cols = 0;
  bool shownames = false;
  hxint marklist = 0, markfld = 0;
  char open = '[', close = ']';
  std::vector<Dvrec> vrecs;  // the value records, record r is vrecs[r - 1]
  hxint nextrec = 1;
  Dfield& field(hxint f) { return fields[static_cast<std::size_t>(f - 1)]; }
  const Dfield& field(hxint f) const { return fields[static_cast<std::size_t>(f - 1)]; }
  // The text at positions a to b.
  std::string at(hxint a, hxint b) const;
};

// Builder statuses: a refused dialogue leaves the run going on.
namespace dbuild {
inline constexpr hxint built = 0;
inline constexpr hxint overflow = 1;    // the text passed its room
inline constexpr hxint toomany = 2;     // more fields than the stow layout holds
inline constexpr hxint longvalue = 3;   // a number over its slot, or value records past 9999
}  // namespace dbuild

// The message of an overflowing dialogue.
inline constexpr const char* dlgoverflowtext = " error - String overflow. Please report to Corvanta";

// Fills the dialogue from a description whose item states and prompt values
// a match has set, for a window of cols characters a row.
[[nodiscard]] hxint dlgbuild(const Ddesc& d, hxint cols, Dialogue& g);

// The first value record of a long value's code (below 0), 0 for none.
hxint dlgfirstrec(hxint code);
// A value as stored: its slot or its chain of records.
std::string dlgvalue(const Dialogue& g, hxint field);
// The records of the chain from record r, in order (a broken or looping
// chain ends where it leaves the records), and the characters they hold.
std::vector<hxint> dlgchain(const Dialogue& g, hxint r);
std::string dlgchaintext(const Dialogue& g, const std::vector<hxint>& recs);

}  // namespace hx
