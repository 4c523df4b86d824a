// The tokens of a line of a data file (STL, ViewPoint, WaveFront): blanks
// separate tokens; a comma ends a token, and a comma after a comma (or at
// the start of the line) gives an empty token; a slash and a backslash each
// end the token before them and are tokens of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hx {

// The tokens of the line; false when the line
// holds more than maxtokens (the tokens then hold the first maxtokens).
// Tokens are kept whole, so that a long number is never cut into another
// one; the callers cut names to their own lengths.
[[nodiscard]] bool splitline(std::string_view line, std::size_t maxtokens,
                             std::vector<std::string>& tokens);

}  // namespace hx
