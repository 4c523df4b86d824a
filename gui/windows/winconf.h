// The window configuration file ".hxwindowsizes": its name in the user's
// home directory, its lines read with bounds (128 characters a line, the
// rest of a longer one skipped), the key of a line, its integer fields, its
// settings digits and the angle of a rotation line; and the file written
// whole under a temporary name and renamed over the old one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// Characters kept of a line of the file; the unit it is read on.
inline constexpr hxint cfglinemax = 128;
inline constexpr hxint winconfunit = 81;

// The file's name: the value of "HOME" (one trailing "/" removed) followed
// by "/.hxwindowsizes"; without "HOME" (or with it empty), the home
// directory of the user's password entry; empty when there is none either
// (no file is read or written).
std::string winconfname();

// The lines of the file, each its first 128 characters (the rest of a
// longer line is skipped, never read as a line of its own), carriage
// returns made blanks. Empty when the file cannot be opened.
std::vector<std::string> cfgreadlines(const std::string& name);

// The key of a line: leading blanks skipped, then up to the first "="
// letters lower-cased, digits kept and blanks dropped. The line becomes the
// key, one blank and the rest after the "=" from its first non-blank
// character; the result is the key's length. 0 (the line blanked) when a
// character of the key is anything else, when the line holds a control
// character or has no "="; -1 when nothing follows the "=".
hxint cfgline(std::string& line);

// The first run of non-blank characters from position from (0-based): its
// value when it is at most 5 characters of digits after an optional "-",
// with end the position after it; nothing (end 0) otherwise.
std::optional<hxint> cfgint(std::string_view text, std::size_t from, std::size_t& end);

// Six integer fields (frame x1, x2, y1, y2, minimum width, minimum height)
// and then up to 11 consecutive settings digits after blanks (the rest 0).
// False when a field is not a number or the text ends before the sixth.
bool cfgnums(std::string_view text, hxint (&values)[6], hxint (&digits)[11]);

// The angle of a rotation line ("rx ", "ry " or "rz " and a real number):
// the axis 1, 2 or 3 and the angle in degrees; nothing when the line is no
// rotation line or the number is missing, malformed or not finite.
std::optional<double> cfgangle(std::string_view line, hxint& axis);

// Writes the lines to the file under a temporary name in its directory and
// renames it over the old file (a link is replaced, never followed); false
// (the old file kept, the temporary removed) when any step fails.
[[nodiscard]] bool cfgwrite(const std::string& name, const std::vector<std::string>& lines);

}  // namespace hx
