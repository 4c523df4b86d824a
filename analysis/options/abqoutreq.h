// The general output requests of an ABAQUS step: "fielo" (field output) and
// "histo" (history output), two options of "abstep". A request has its own
// options and then, after "list", key groups (contact, element, node and
// radiation output, and for history output modal and energy output), each
// with its selection options and its output variable names (keys). The keys
// of all groups share one key text; each group after the first begins on a
// word boundary of the packed keys, and its part of the text is given by a
// character range (start, end; 0, -1 for a group without keys). The record
// is gathered with the step and reaches work array abaqoutreq when ";"
// stores the step.
#pragma once

#include "core/types.h"

namespace hx {

// The key groups, in the order of their ranges and selections.
enum class Abqgroup : int { contact, element, node, radiation, modal, energy };

// Selection word of a group.
inline constexpr hxint abqselectkeys = 1;  // the keys are listed (the start value)
inline constexpr hxint abqselectall = 0;
inline constexpr hxint abqselectpre = -1;  // "preselec"

// Words of every output request record.
namespace abqrw {
inline constexpr hxint length = 1;  // this word included
inline constexpr hxint step = 2;
inline constexpr hxint type = 3;
}  // namespace abqrw

// Words of a field output record (type 21): 32 words, then the key words.
namespace abqfw {
inline constexpr hxint type = 21;
inline constexpr hxint oni = 4;         // number of iterations; 0 not given
inline constexpr hxint timemarks = 5;   // 0 "tim yes", 1 "tim no" or no "tim" in the step
inline constexpr hxint operation = 6;   // 0 none, 1 "cnew", 2 "cadd", 3 "crepl"
inline constexpr hxint one = 7;         // 1
inline constexpr hxint ranges = 8;      // 8..15 start and end of the contact, element, node, radiation keys
inline constexpr hxint gencontact = 16;  // 1 after "contact"
inline constexpr hxint position = 17;   // 0 not given, 1 "cent", 2 "integ", 3 "nodes"
inline constexpr hxint selections = 18;  // 18..21 of the four groups
inline constexpr hxint cpset = 22;      // the names: contact pair set
inline constexpr hxint cnset = 23;      // contact node set
inline constexpr hxint master = 24;
inline constexpr hxint slave = 25;
inline constexpr hxint elset = 26;
inline constexpr hxint rebar = 27;
inline constexpr hxint nset = 28;
inline constexpr hxint tracer = 29;
inline constexpr hxint cavity = 30;
inline constexpr hxint relset = 31;     // radiation element set
inline constexpr hxint rsurface = 32;   // radiation surface
inline constexpr hxint words = 32;      // the words before the keys
inline constexpr int groups = 4;
}  // namespace abqfw

// Words of a history output record (type 31): 40 words, the m mode numbers,
// then the key words.
namespace abqhw {
inline constexpr hxint type = 31;
inline constexpr hxint freq = 4;        // real; abqnofreq when not given
inline constexpr hxint operation = 5;   // as abqfw::operation
inline constexpr hxint modecount = 6;   // m
inline constexpr hxint one = 7;         // 1
inline constexpr hxint ranges = 8;      // 8..19 start and end of the six groups' keys
inline constexpr hxint selections = 22;  // 22..27 of the six groups
inline constexpr hxint cpset = 28;      // the names: contact pair set
inline constexpr hxint eelset = 29;     // energy element set
inline constexpr hxint cnset = 30;      // contact node set
inline constexpr hxint master = 31;
inline constexpr hxint slave = 32;
inline constexpr hxint elset = 33;
inline constexpr hxint etracer = 34;    // element tracer set
inline constexpr hxint rebar = 35;
inline constexpr hxint nset = 36;
inline constexpr hxint ntracer = 37;    // node tracer set
inline constexpr hxint cavity = 38;
inline constexpr hxint relset = 39;     // radiation element set
inline constexpr hxint rsurface = 40;   // radiation surface
inline constexpr hxint words = 40;      // the words before the mode numbers
inline constexpr hxint modes = 41;      // 41..40+m
inline constexpr hxint modemax = 400;   // the mode numbers a list holds
inline constexpr int groups = 6;
}  // namespace abqhw

// The range words of group g: start at ranges + 2g, end after it; its
// selection at selections + g.
constexpr hxint abqrangeword(hxint ranges, Abqgroup g) { return ranges + 2 * static_cast<hxint>(g); }
constexpr hxint abqselword(hxint selections, Abqgroup g) { return selections + static_cast<hxint>(g); }

// "fielo" and "histo" for the step numbered step; false when the "abstep"
// command is abandoned (the message is given, nothing of the request kept).
[[nodiscard]] bool abqfieldout(hxint step);
[[nodiscard]] bool abqhistout(hxint step);

}  // namespace hx
