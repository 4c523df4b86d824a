// The ABAQUS step command "abstep": the step's sequence number, its
// procedure with the procedure's operands and options, the step options and
// the load-case entries, stored at ";" as one step record appended to work
// array abaqstepdata, with entry s of work array abaqstepptr pointing at the
// record of step s (-1 for a number no stored step has used).
//
// Step record (words of array abaqstepdata from the offset in abaqstepptr on):
//   1 procedure code 1-14; 2 amplitude (0, 1 step, 2 ramp); 3 "cycle";
//   4 "inc"; 5 geometry (0, 1 linear new, 2 linear old, 3 nlgeom);
//   6 monotonic; 7 rotation tolerance (real); 8 submax; 9 restart writing
//   (N "rewfreq", -N "rewni", -1000000 neither); 10 rewtm; 11 rewov;
//   12-30 0; 31-40 ipar; 41-60 rpar; 61 on the frequency ranges (5 words)
//   then the load-case entries (10 words: case number, load type code).
//   ipar(9) counts the words before the load-case entries, ipar(10) the
//   entries.
//
// Output request records (array abaqoutreq, one after another): 1 the
// record length, 2 the step number, 3 the request type, then the type's
// words, its names (8 characters packed in one word) and the key words
// (the key text of c characters packed in (c + 7) / 8 words). A step's
// requests reach the array only when the step is stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "core/types.h"

namespace hx {

// The step being read, kept between commands.
struct Abqstepcur {
  hxint ipar[10] = {};   // the procedure's integer words
  double rpar[20] = {};  // the procedure's real words
  hxint amplitude = 0;
  hxint cycle = 0;
  hxint increments = 0;
  hxint geometry = 0;
  hxint monotonic = 0;
  double rottol = 0.0;
  hxint submax = 0;
  hxint restart = -1000000;
  hxint rewtm = 0;
  hxint rewov = 0;
  hxint timemarks = 1;  // the time marks word of the field output requests
  // The step's appended data (frequency ranges, then load-case entries),
  // one 8-byte word each, reals by their bits.
  std::vector<std::int64_t> appended;
  // The step's output request records, appended to array abaqoutreq when
  // the step is stored.
  std::vector<std::int64_t> requests;
};

inline constexpr std::size_t abqkeymax = 1280;  // the characters of a request's key text
inline constexpr double abqnofreq = -3.16e18;   // a frequency the request does not give

inline constexpr hxint abqstepmax = 1000000;  // the highest step sequence number
inline constexpr hxint abqsteprecwords = 60;   // the fixed words of a step record

const Abqstepcur& abqstepcur();
void abqstepreset();
// The number of entries of array abaqstepptr: the highest step stored.
hxint abqnstep();

// "abstep": reads one step and stores it at ";".
void abqstep();

// The services that every output request of a step shares (the field and
// history requests of abqoutreq use them too). Each reader is false (or not
// ok) when the command is abandoned.
using Abqline = std::array<char, 80>;  // the line buffer of a request: a name, case kept
using Abqname = std::array<char, 8>;
// An integer operand; a value of 1e8 or more is an input error.
[[nodiscard]] bool abqreadint(std::string_view prompt, hxint& v);
[[nodiscard]] bool abqreadreal(std::string_view prompt, double& v);
// A name into the line buffer; a ";" fills it as the whole line ";".
[[nodiscard]] Status abqreadline(std::string_view prompt, Abqline& line);
// True when the line buffer holds word alone, as typed.
bool abqlineis(const Abqline& line, std::string_view word);
// Appends the names from the line buffer on to text, separated by single
// blanks, until ";" (the first name from the line, the others read); a name
// that would take text past abqkeymax characters is refused.
[[nodiscard]] bool abqvarlist(Abqline& line, std::string& text);
// One name word: 8 characters packed in one word.
std::int64_t abqnameword(const Abqname& name);
// Appends the key words of text to the record (words 1-3 length, step,
// type), sets its length and gathers it with the step being read.
void abqgather(std::vector<std::int64_t>& rec, const std::string& text);
// The time marks word of the field output requests, kept through the step.
void abqsettimemarks(hxint marks);

// The response-spectrum names (100 entries of 8 characters, blank at start)
// that "response" looks up.
inline constexpr int abqrspcount = 100;
const char* abqrspname(int entry);

}  // namespace hx
