// GRAPH data files as point-grid surfaces: a function of two variables
// sampled on a polar grid ("RADIAL GRAPH": values at radii and angles) or a
// rectangular one ("LINEAR GRAPH": values at column positions and row
// values) becomes surfaces of the points (x, y, value), one per run of two
// or more consecutive defined rows, the runs the members of a composite
// when there are several. A row value of -3.16e18 or less leaves a gap.
//
// The file: lines before the kind line are skipped; the kind line; "RGB
// FALSE" or "RGB TRUE"; the row count and the values per row; the radii or
// column positions; each row's value (an angle in degrees, or y) and its
// values. Numbers are free format, separated by blanks or commas, each list
// starting on a new line and running on over lines as it needs. Counts
// that the file's length cannot hold are refused.
//
// The record of a run surface: words 1, 2 ni, nj (radial: the values per
// row, the run's rows; linear: the run's rows, the values per row), 3-6 the
// widened x and y ranges, 7, 8 the range of the values of the file, 9-11
// the bucket counts, 12 their product, 13 the cell, 14 the largest cell
// diagonal, 15-26 the identity, from 41 the x, y and z blocks, then the
// point bucket (the point numbers, the cell starts); radial graphs add the
// radii and the rows' angles behind it. No command reaches the builder
// yet; its caller chooses the type code of the run surfaces.
#pragma once

#include "core/types.h"

namespace hx {

// Reads the file at " name of data file:" and defines the surfaces from
// number s on (a composite at s and the runs from s + 1 when there are two
// or more runs), of type code type and display state display. Status 0;
// 1 the file was refused (after its message), 2 the input ended.
[[nodiscard]] hxint graphsurf(hxint s, hxint display, hxint type, hxint& found);

}  // namespace hx
