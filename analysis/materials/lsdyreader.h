// The one reader engine of the material models of the codes that read
// keyword and value pairs to ";" (LS-DYNA, DYNA3D): a model is a descriptor
// (its title, start words and a table of keywords, each with the record
// word it fills and how) run by lsdyrun under the rules of its code's
// family (Matfamily); what a table cannot say is a hook of the model's own
// file. The family files hold the descriptors.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/types.h"

namespace hx {

// How a keyword of a model fills its words. A check either follows the
// store (the value stays when it fails) or comes first (nothing stored);
// what a failed check does next is the family's (Matfamily::failends).
enum class Lsdykind {
  real,     // the value typed, into word w
  flag,     // no prompt: word w := a
  negated,  // word w := 0 - the value
  curve,    // a load-curve number: stored, then 0 or less is an error (the value stays; msg, if given)
  percent,  // stored, then outside 0 to 100 is an error (the value stays; msg, if given)
  integer,  // its integer value, within a to b, else the error msg (nothing stored)
  bounded,  // the value, within a to b, else msg, the value in 10 columns (0.ddd E form), msg2 (nothing stored)
  header,   // no prompt: header word w := a
  headerint,  // the integer value into header word w
  copies,   // the value into w and the words of copyto
  list,     // up to a values (label in prompt) into words w, w + 1 ...
  pairs,    // up to 10 values into the pair layout of a pressure-volume card from w
  choice,   // a word at prompt, one of choices: its value into w; else w := 0 and the error
            // " error - " word msg (msg word msg2 when msg2 is given)
  option,   // the integer value kept as the reader's option (no word)
  angles,   // the material angles: up to 400 values into the angle buffer
  hook,     // the model's own code (Lsdymodel::hook)
};

// An answer of a choice keyword and the value it stores.
struct Lsdychoice {
  const char* word;
  double value;
};

// key: the keyword, or its synonyms separated by "/" ("gab/gba").
struct Lsdyopt {
  const char* key;
  const char* prompt;  // the value prompt, the word prompt or the list label
  hxint w = 0;
  Lsdykind kind = Lsdykind::real;
  double a = 0.0, b = 0.0;
  const char* msg = nullptr;
  std::span<const Lsdychoice> choices = {};
  std::array<hxint, 3> copyto = {0, 0, 0};
  hxint model = 0;  // > 0: header word 7 := model once a list was read
  hxint lund = 0;   // > 0: word lund := 1.0 once the value was read
  const char* msg2 = nullptr;  // bounded: the text after the value
  bool failends = false;       // a failed check ends the reader, whatever the family's rule
  hxint count = 0;             // list: > 0: word count := the number of values read
};

// The rows of the tables other than plain values ({key, prompt, word}).
namespace lsdyrow {
constexpr Lsdyopt flag(const char* key, hxint w, double v) { return {key, "", w, Lsdykind::flag, v}; }
constexpr Lsdyopt negated(const char* key, const char* prompt, hxint w) { return {key, prompt, w, Lsdykind::negated}; }
constexpr Lsdyopt curve(const char* key, const char* prompt, hxint w, const char* msg = nullptr, bool ends = false) {
  return {key, prompt, w, Lsdykind::curve, 0.0, 0.0, msg, {}, {0, 0, 0}, 0, 0, nullptr, ends};
}
constexpr Lsdyopt percent(const char* key, const char* prompt, hxint w, const char* msg = nullptr) {
  return {key, prompt, w, Lsdykind::percent, 0.0, 0.0, msg};
}
constexpr Lsdyopt integer(const char* key, const char* prompt, hxint w, double lo, double hi, const char* msg,
                          bool ends = false) {
  return {key, prompt, w, Lsdykind::integer, lo, hi, msg, {}, {0, 0, 0}, 0, 0, nullptr, ends};
}
constexpr Lsdyopt copies(const char* key, const char* prompt, hxint w, std::array<hxint, 3> to) {
  return {key, prompt, w, Lsdykind::copies, 0.0, 0.0, nullptr, {}, to};
}
constexpr Lsdyopt list(const char* key, const char* label, hxint w, hxint max, hxint model = 0) {
  return {key, label, w, Lsdykind::list, static_cast<double>(max), 0.0, nullptr, {}, {0, 0, 0}, model};
}
constexpr Lsdyopt pairs(const char* key, const char* label, hxint w) { return {key, label, w, Lsdykind::pairs, 10}; }
constexpr Lsdyopt choice(const char* key, const char* prompt, hxint w, std::span<const Lsdychoice> choices,
                         const char* msg) {
  return {key, prompt, w, Lsdykind::choice, 0.0, 0.0, msg, choices};
}
constexpr Lsdyopt option(const char* key, const char* prompt) { return {key, prompt, 0, Lsdykind::option}; }
constexpr Lsdyopt angles(const char* key, const char* label) { return {key, label, 0, Lsdykind::angles}; }
constexpr Lsdyopt lund(const char* key, const char* prompt, hxint w, hxint flagword) {
  return {key, prompt, w, Lsdykind::real, 0.0, 0.0, nullptr, {}, {0, 0, 0}, 0, flagword};
}
constexpr Lsdyopt hook(const char* key) { return {key, "", 0, Lsdykind::hook}; }
constexpr Lsdyopt bounded(const char* key, const char* prompt, hxint w, double lo, double hi, const char* msg,
                          const char* msg2) {
  return {key, prompt, w, Lsdykind::bounded, lo, hi, msg, {}, {0, 0, 0}, 0, 0, msg2};
}
constexpr Lsdyopt header(const char* key, hxint w, hxint v) {
  return {key, "", w, Lsdykind::header, static_cast<double>(v)};
}
constexpr Lsdyopt headerint(const char* key, const char* prompt, hxint w) {
  return {key, prompt, w, Lsdykind::headerint};
}
}  // namespace lsdyrow

// Rows that several models share, joined into one table.
template <std::size_t... N>
consteval auto lsdyjoin(const std::array<Lsdyopt, N>&... parts) {
  std::array<Lsdyopt, (N + ...)> all{};
  std::size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return all;
}

// The material axes that several models read alike: the point, the first
// vector (words 53 to 55) and the second vector (61 to 63).
inline constexpr auto lsdyaxisrows = std::to_array<Lsdyopt>({
    {"xp", " xp:", 53},
    {"yp", " yp:", 54},
    {"zp", " zp:", 55},
    {"a1/ax", " a1:", 53},
    {"a2/ay", " a2:", 54},
    {"a3/az", " a3:", 55},
    {"d1/dx", " d1:", 61},
    {"d2/dy", " d2:", 62},
    {"d3/dz", " d3:", 63},
});

// The Poisson's ratios and shear moduli of the orthotropic models (2, 21,
// 22 and 86).
inline constexpr auto lsdyratiorows = std::to_array<Lsdyopt>({
    {"prba", " prba:", 29},
    {"prca", " prca:", 30},
    {"prcb", " prcb:", 31},
    {"gab/gba", " Gab:", 37},
    {"gbc/gcb", " Gbc:", 38},
    {"gca", " Gca:", 39},
});

// The material axes of the models from 21 on: the point or the vectors a
// and v (words 53 to 55) and the vector d (61 to 63); the axes group of the
// models from 33 on adds the single angle (185) and the angle list "beta".
inline constexpr auto lsdyaxesrows = std::to_array<Lsdyopt>({
    {"xp", " xp:", 53},
    {"yp", " yp:", 54},
    {"zp", " zp:", 55},
    {"ax", " ax:", 53},
    {"ay", " ay:", 54},
    {"az", " az:", 55},
    {"vx", " vx:", 53},
    {"vy", " vy:", 54},
    {"vz", " vz:", 55},
    {"dx", " dx:", 61},
    {"dy", " dy:", 62},
    {"dz", " dz:", 63},
});
inline constexpr Lsdyopt lsdymanglerow{"mangle", " mangle:", 185};
inline constexpr auto lsdyaxesgroup = lsdyjoin(
    lsdyaxesrows, std::to_array<Lsdyopt>({lsdymanglerow, lsdyrow::angles("beta", "material angle")}));

// A record word given its value before the keyword loop.
struct Lsdystart {
  hxint w;
  double v;
};

// The list rules of a model: how its warnings read and which list status
// ends the reader.
enum class Lsdylists {
  plain,      // no warnings
  warned,     // the two list warnings, the length in word 169
  warned2,    // the same with two blanks in the material-number line
  strict,     // the warnings; any non-zero list status ends the reader
};

// What one definition carries besides the record: the angle buffer the
// command appends, the lamination block of type 23, the reader's option.
struct Lsdyctx {
  hxint mat = 0;
  std::array<double, 400> angles{};
  hxint nangles = 0;
  hxint lamstart = 0;  // type 23: the length work array 82 had before its block
  hxint longest = 0;   // the longest list read in this definition
  hxint option = 0;
  // The user-defined models: ten cards of up to 8 values and their count
  // (word 9k of card k), appended before the angles.
  std::array<double, 90> cards{};
  hxint marks = 0;     // the family's own marks of the keywords given in this definition
};

// How a keyword or the loop ended.
enum class Lsdystep { next, ended };

struct Lsdymodel;
using Lsdyhook = Lsdystep (*)(const Lsdymodel& m, const char* word, Lsdyctx& c);

// The rules that one code's readers share: the prompt of the keyword loop,
// where the keyword is read, what a failed check does, whether lists count
// their length, the keywords all its models share and the title table.
struct Matfamily {
  const char* prompt = " parameter or ; :";
  // The keyword is read into a word of the reader's own: matcmdword gets it
  // only at ";" and when it goes to the common keywords, so that a read that
  // fails leaves matcmdword as it was.
  bool ownword = false;
  // A failed check ends the reader; otherwise the loop reads on.
  bool failends = true;
  // The longest list of a definition goes to word Matreal::listlen.
  bool listlen = true;
  // The values a list read before it failed stay stored, also when the
  // failure ends the reader.
  bool listkeeps = false;
  // The keywords every model of the code shares (the word in matcmdword);
  // status 1 only for ";". Null: lsdymatcom.
  void (*common)(const Lsdymodel& m, Lsdyctx& c, hxint& status) = nullptr;
  // The title table of the code's readers: line mat (80 characters), null
  // above the table's last line titlemax. Null: the material titles
  // (mattitleline).
  char* (*titleline)(hxint mat) = nullptr;
  hxint titlemax = 400;
  // The record word of the longest list's length (0: Matreal::listlen).
  hxint listword = 0;
  // That word keeps the larger of its value and a list's length, also
  // across definitions (otherwise it holds the longest of this definition).
  bool listgrows = false;
};

// The LS-DYNA rules: " parameter or ; :" into matcmdword, a failed check
// ends the reader, lsdymatcom.
inline constexpr Matfamily lsdyfamily{};
// The LS-DYNA models that prompt " next option or ; :" and read the keyword
// into a word of their own.
inline constexpr Matfamily lsdynextfamily{.prompt = " next option or ; :", .ownword = true};
// The LS-DYNA models that prompt " parameter or ; :" but read the keyword
// into a word of their own.
inline constexpr Matfamily lsdyownfamily{.ownword = true};

struct Lsdymodel {
  hxint type;
  const char* title;
  std::span<const Lsdystart> start = {};
  std::span<const Lsdyopt> opts = {};
  Lsdylists lists = Lsdylists::plain;
  // The keywords of kind hook.
  Lsdyhook hook = nullptr;
  // At ";" only, before the reader returns.
  void (*atsemi)(Lsdyctx& c) = nullptr;
  // Replaces the title-start-loop run (the models that ask a question first).
  void (*reader)(const Lsdymodel& m, Lsdyctx& c) = nullptr;
  // The code's rules (null: LS-DYNA's).
  const Matfamily* family = nullptr;
};

// The rules the model runs under.
inline const Matfamily& lsdyrules(const Lsdymodel& m) { return m.family != nullptr ? *m.family : lsdyfamily; }

// True when the 8-character word is the row's keyword or one of its synonyms.
bool lsdykeyis(const char* word8, const char* key);

// The descriptor of an LS-DYNA material type, null when none is built.
const Lsdymodel* lsdymodel(hxint type);

// The family tables (one file each).
std::span<const Lsdymodel> lsdyelastic();
std::span<const Lsdymodel> lsdyplastic();
std::span<const Lsdymodel> lsdyhydro();
std::span<const Lsdymodel> lsdysoil();
std::span<const Lsdymodel> lsdyortho();
std::span<const Lsdymodel> lsdyrigid();

// The prescribed motions of the rigid material (type 20): their count in
// parameter 121, motion s (1 to 5) in fourteen parameters, field f (1 to
// 14): the freedom code, the type, the load curve, the scale factor, the
// vector (5 to 7), the activation and deactivation times, the two axis
// offsets, the master rigid body and the two nodes. Slots 4 and 5 lie on
// the mass and inertia words: a fourth motion only without inertia data.
namespace rigidslot {
inline constexpr hxint countword = 121, slots = 5;
inline constexpr hxint words[slots][14] = {
    {122, 123, 124, 125, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80},
    {81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94},
    {95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108},
    {109, 110, 111, 112, 113, 114, 115, 116, 117, 129, 130, 131, 132, 133},
    {134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147},
};
}  // namespace rigidslot
std::span<const Lsdymodel> lsdymodels29();
std::span<const Lsdymodel> lsdymodels41();
std::span<const Lsdymodel> lsdymodels60();
std::span<const Lsdymodel> lsdymodels69();
std::span<const Lsdymodel> lsdymodels78();
std::span<const Lsdymodel> lsdymodels90();

// The whole reader: the model's own reader, or the title, the start words
// and the keyword loop.
void lsdyrun(const Lsdymodel& m, Lsdyctx& c);
// The title and the start words.
void lsdybegin(const Lsdymodel& m, Lsdyctx& c);
// The keyword loop at the family's prompt over opts until ";" (true), the
// end of input, an error that ends it or the status of the common keywords
// (false); the word that ended it stays in matcmdword.
bool lsdyloop(const Lsdymodel& m, std::span<const Lsdyopt> opts, Lsdyctx& c);
// One keyword row carried out for the model's definition (word: the keyword
// read); false when the reader ends.
bool lsdytake(const Lsdymodel& m, const Lsdyopt& o, const char* word, Lsdyctx& c);
// The first row of opts that names the 8-character word, or null.
const Lsdyopt* lsdyfind(std::span<const Lsdyopt> opts, const char* word8);

// Word k of the record of the definition's material.
double lsdyget(const Lsdyctx& c, hxint k);
void lsdyset(const Lsdyctx& c, hxint k, double v);

// "aopt", " material axes option:", within 0 to hi, else " error - invalid
// option" and the reader ends; the value 3 also marks the material as
// without an angle list (word 179 := -1.0).
Lsdystep lsdyaxesoption(Lsdyctx& c, hxint hi);

// The list warnings of the model's rule for a list of k values; the
// longest length then goes to word lenword.
void lsdylistwarn(const Lsdymodel& m, Lsdyctx& c, hxint k, hxint lenword);

}  // namespace hx
