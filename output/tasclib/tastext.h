// The text helpers of TASCLIB: upper case in place, integers as
// left-justified text, the advice lines of the library's reports. Texts are
// std::string; a length that a fixed field would carry is the string's own
// (the trailing-blank length is core's trimlen).
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// The letters a-z of the first n characters (all when n < 0) as A-Z.
void upcase(std::string& text, hxint n = -1);
std::string upcased(std::string_view text);
// The text without its trailing blanks, and its length at least 1
// (lentrim1): a blank text is one blank.
std::string trimtext(std::string_view text);
hxint lentrim1(std::string_view text);
// The integer in decimal, "-" before a negative one, at most 15
// characters: a field of width w gets its first w.
std::string tasitoa(hxint v);
std::string tasitoa(hxint v, std::size_t width);
// "Please consult an ZOR representative." after indent blanks (1..40).
std::string tasconsult(hxint indent);
// The advice to enlarge an internal limit of the library, line by line.
std::string parlimitmsg(std::string_view name, hxint value, std::string_view block);
// Text appended behind the last non-blank character of the buffer, within
// the buffer's length; nothing when the buffer ends in no blank.
void appendtrim(std::string& buffer, std::string_view text);

}  // namespace hx
