// The loads of the LS-DYNA options command: the body loads (base
// accelerations, angular velocities, their load curves during dynamic
// relaxation and the centres of rotation), the spring-back data ("spbk"),
// the staged construction ("staged") with its reader of construction
// stages, the Brode blast and the gravity loading by depth ("gvst"), which
// the DYNA3D options share. They store into dynactl, dynaopt and dynadb
// (analysis/options/dynaopts.h) and append the spring-back material list
// and the staged-construction record to work array abaqstepdata.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

struct Dynaopt;

// The next word of an option's list of words: taken only when it is one
// of words or ";" (own true); any other word stays in the input for the
// next command. false when the command is abandoned.
bool optlistword(std::string_view prompt, std::span<const std::string_view> words, char (&w)[8], bool& own);

// The body-load words, "spbk" and "staged": true when the word was one of
// them (also when its operands then failed). They mark no card.
bool lsdybodyload(const char* word);

// The construction stages to ";": 6 words a stage (id, analysis start and
// end, ramp, real start and end; the id an integer, the others reals by
// bit pattern) appended to stages; count the stages read,
// at most capacity. status 1 when the list was abandoned (end of input),
// else 0, also after one of the two stage errors, which end the list.
void lsdystages(std::vector<std::int64_t>& stages, hxint& count, hxint capacity, hxint& status);

// The Brode blast words of the LS-DYNA and the DYNA3D options: found 1 when
// the word was one of them; a value read sets brodeflag.
void lsdybrode(const char* word, hxint& found);

// "gvst": the gravity loading by depth, its operands read after the word.
void gravload();

// One body load of the LS-DYNA, DYNA3D and NIKE3D options: a value and its
// load curve read, the curve checked (lccheck), then both stored; a read
// that ends the command or a refused curve stores neither.
void bodyload(std::string_view valueprompt, std::string_view curveprompt, double Dynaopt::*value,
              hxint Dynaopt::*curve);

}  // namespace hx
