// The parts of the "bsd" command that its kind loops share: the section
// record, the working values of one command, the option tables and their
// reader, the list and station blocks and the errors. The main loop and the
// LS-DYNA sections are in beamsects.cpp, the ABAQUS, ANSYS and MARC kinds
// in beamkinds.cpp, the NASTRAN kinds in beamnastran.cpp.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "input/tokens.h"

namespace hx::bsd {

inline constexpr hxint recwords = 110;   // words of a section record
inline constexpr hxint listwords = 350;  // fourteen columns of 25 rows
inline constexpr hxint listrows = 25;
inline constexpr hxint stationwords = 150;  // ten stations of 15 items
inline constexpr hxint stationitems = 15;
inline constexpr hxint maxstations = 10;
// The unset word; the offset of a block a section does not have, and the
// kind of a record that "bsd" never named (both the whole number -1).
inline constexpr double unset = -3.16e18, noblock = -1.51, unnamed = -1.51;

// Record n of the section table; words counted from 1. Words 11 and 12
// (the packed release flags) are integers, all others reals.
struct Section {
  hxint n;
  double get(hxint w) const;
  hxint getint(hxint w) const;
  void set(hxint w, double v) const;
  void setint(hxint w, hxint v) const;
};

// The values a command keeps from its start and stores only at its end by
// ";": the release flags (dx, dy, dz, rx, ry, rz of end 1, then of end 2),
// the curve rows and the list block, the stations and their block, the
// five settings of the three-station beam.
struct Work {
  hxint flags[12] = {};
  hxint rows = 0, list = -1;
  hxint stations = 0, block = -1;
  bool threestations = false;
  double settings[5] = {};
};

// The whole number of a real word: x + 0.5 truncated toward zero; a word
// beyond the integers (or no number) gives the largest integer of its sign,
// which no count, offset or field takes.
hxint whole(double x);

enum class Took { no, yes, end };

// How an option stores the real it reads: into w1 and w2 (0 none); under
// the pair rule (w1, and w2 too while it holds the unset value); its
// integer; rounded to a whole number; refused below zero; doubled.
enum class Store { both, pair, integer, rounded, positive, twice };
struct Option {
  std::string_view word, prompt;
  hxint w1, w2 = 0;
  Store how = Store::both;
};
// An option of up to four prompts whose values are stored once all are
// read: value q into words w1[q] and w2[q] (0 none).
struct Multi {
  std::string_view word;
  std::array<std::string_view, 4> prompts;
  int count;
  std::array<hxint, 4> w1, w2;
};

// The option of the table that word w names, read and stored: no when w
// names none, end when the command ends (the input ended, or an error).
Took option(const Section& s, const char* w, std::span<const Option> table);
Took multi(const Section& s, const char* w, std::span<const Multi> table);

// " error - illegal option ", the word and where (" in a cross section",
// " in a polygon curve"), with the input-error report.
void badword(const char* w, std::string_view where = " in a cross section");
// " error - illegal beam section property option" with the report.
void badproperty();

// An answer word read with the prompt: its index in answers, -1 when the
// command ends (the input ended, or another answer, reported).
int answer(std::string_view prompt, std::initializer_list<std::string_view> answers);

// A kind loop: words read with the prompt until ";" (true: the main loop
// goes on); each other word goes to f, whose no is the unrecognised-word
// error. False when the command ends.
template <class F>
bool kindloop(std::string_view prompt, F f) {
  for (;;) {
    char w[8];
    if (readword(prompt, w) != Status::ok) return false;
    if (wordis(w, ";")) return true;
    const Took t = f(static_cast<const char*>(w));
    if (t == Took::end) return false;
    if (t == Took::no) {
      badword(w);
      return false;
    }
  }
}

// One column of a list row: its prompt, its column offset and a second
// column that takes the same value (-1 none).
struct Column {
  std::string_view prompt;
  hxint col, col2 = -1;
};
// A list read into the section's list block (made when it has none): rows
// of one value per column until ";". A curve list sets the curve row
// count. False when the command ends.
bool readlist(Work& work, std::span<const Column> row, bool curve);
// Word w (1..) of the station block, and the block of stationwords words
// made (all unset) when the section names none of that size; the station
// count then 0.
double stationget(const Work& work, hxint w);
void stationset(const Work& work, hxint w, double v);
void stationblock(Work& work);
// A block of `words` words at the end of the cross-section data, all unset:
// its offset. A block is used again only at the size it was made with
// (blockwords: 0 for an offset where no block was made), so that a list or
// station written into it never runs into the next block.
hxint newblock(hxint words);
hxint blockwords(hxint offset);
// The per-run reset of the block sizes (registered by analysis/hooks).
void blocksreset();

// The kind loops, opened from the main loop by their keyword w (the kind
// code stored as each kind says): true when the main loop goes on.
bool abaqusshape(const Section& s, Work& work);
bool ansyskind(const Section& s, Work& work, const char* w);
bool marckind(const Section& s, Work& work, const char* w);
bool nastrankind(const Section& s, Work& work, const char* w);
// True when w opens a kind loop of that family.
bool isansys(const char* w);
bool ismarc(const char* w);
bool isnastran(const char* w);
// The words that open the kind loops of the family, in their tables' order.
std::vector<std::string_view> ansyswords();
std::vector<std::string_view> marcwords();
std::vector<std::string_view> nastranwords();
// The NASTRAN kind word of kind code (word 57) code: "bna5" of 15; empty
// for a code of another family.
std::string_view nastranword(hxint code);
// The words a section's kind was given by, from its kind code (word 57)
// and, for an ABAQUS shape, the shape (word 100): "cstype 11", "lsd 3",
// "ban4", "marc13", "bna5"; "kind N" for a code that no word gives, "no
// kind" for none.
std::string kindwords(hxint code, hxint shape);

}  // namespace hx::bsd
