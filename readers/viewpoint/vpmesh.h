// The ViewPoint polygon mesh reader of "readmesh" "viewpoint": a node file
// (a number and x, y, z a line) and an element file (a label and the nodes
// of one polygon a line) read as a part of shells, one material a label.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr std::size_t vplinelen = 128;  // characters of a line kept
inline constexpr hxint vpmaxfields = 15;       // fields of a line taken

// The fields of a line: the runs of characters other than blank and comma,
// at most maxfields (as 0-based start and end columns, end included);
// false when the line holds nothing but separators.
struct Vpfield {
  std::size_t start = 0, end = 0;
};
[[nodiscard]] bool splitfields(std::string_view line, hxint maxfields, std::vector<Vpfield>& fields);
// The value of one field; error true when it does not read (an integer
// field takes a whole number without a point or an exponent).
hxint fieldint(std::string_view text, bool& error);
double fieldreal(std::string_view text, bool& error);

// A node line: status 0 usable, else the count of its fields that did not
// read (1 for a line of fewer than four fields).
hxint vpnodeline(std::string_view line, hxint& node, double& x, double& y, double& z);
// An element line: its label (8 characters, blank-padded) and 3 to 14 node
// numbers; status as vpnodeline.
hxint vpelemline(std::string_view line, std::array<char, 8>& label, std::vector<hxint>& nodes);

// Reads both files into the mesh: the nodes (numbered after the mesh's
// nodes, in file order) into the node page, the polygons as 4-node face
// records of shells of the materials after the highest one. status 1 when
// the node file could not be opened (nothing read), else 0.
void vpmeshread(const std::string& nodefile, const std::string& elemfile, hxint part, hxint& status);

}  // namespace hx
