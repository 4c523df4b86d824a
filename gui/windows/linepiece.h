// The pieces in which a long typed or built command text is handed to the
// command reader: at most a command line (256 characters) at a time, cut
// after the last blank within it so that no word is split; a text without
// a blank there is cut at 256.
#pragma once

#include <cstddef>
#include <string_view>

namespace hx {

// Characters of a command line handed over in one piece.
inline constexpr std::size_t piecemax = 256;

// The length of the next piece of rest (the text up to its next line end):
// all of it when it fits, else up to and including the last blank among
// its first 256 characters, else 256.
std::size_t linepiece(std::string_view rest);

}  // namespace hx
