// The NASTRAN element entries of grids in field order: see nasforms.h.
#include "readers/nastran/nasforms.h"

#include <algorithm>

namespace hx {

namespace {

// The line of grid p (from 1) of an entry: fields 4-9 of its first line,
// then fields 2-9 of each continuation.
constexpr std::size_t gridline(int p) { return p <= 6 ? 0 : static_cast<std::size_t>(1 + (p - 7) / 8); }

constexpr Nasshapedef shapes[] = {
    // hexa: G9-G12 the bottom edges, G13-G16 the vertical ones, G17-G20 the top's
    {8, 12, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}}},
    // hexa27, as CHEXA27 lists them: G9-G20 the bottom, top and vertical
    // edges, G21-G27 the centres of the faces of lower and upper x, y and z,
    // and the body's
    {8, 19, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}},
    {6, 9, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 6}, {6, 4}}},
    {4, 6, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}}},
    {5, 8, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}},
    {4, 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}},
    {3, 3, {{1, 2}, {2, 3}, {3, 1}}},
};

// The positions in gmsh's longer forms of the grids of ours, in our order:
// gmsh lists a 27-node hexahedron's mid-sides edge by edge from each corner
// in turn (1-2, 1-4, 1-5, 2-3, 2-6, 3-4, 3-7, 4-8, 5-6, 5-8, 6-7, 7-8), then
// the centres of its faces of lower z, y and x, upper x, y and z, then the
// body's; an 18-node wedge's likewise (1-2, 1-3, 1-4, 2-3, 2-5, 3-6, 4-5,
// 4-6, 5-6), then its three quadrilateral faces' centres; a 14-node
// pyramid's (1-2, 1-4, 1-5, 2-3, 2-5, 3-4, 3-5, 4-5), then its base's.
constexpr std::uint8_t gmshhexa27[27] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 14, 10, 17, 19,
                                         20, 18, 11, 13, 15, 16, 23, 24, 22, 25, 21, 26, 27};
constexpr std::uint8_t gmshpenta18[15] = {1, 2, 3, 4, 5, 6, 7, 10, 8, 9, 11, 12, 13, 15, 14};
constexpr std::uint8_t gmshpyram14[13] = {1, 2, 3, 4, 5, 6, 9, 11, 7, 8, 10, 12, 13};

constexpr Nasform forms[] = {
    {nasw("CHEXA"), "CHEXA", "  CHEXA ", Nasshape::hexa, 20, 27, 0},
    {nasw("CHEXA27"), "CHEXA27", "CHEXA27 ", Nasshape::hexa27, 27, 0, 0},
    {nasw("CPENTA"), "CPENTA", " CPENTA ", Nasshape::penta, 15, 18, 1},
    {nasw("CTETRA"), "CTETRA", " CTETRA ", Nasshape::tetra, 10, 0, 0},
    {nasw("CPYRAM"), "CPYRAM", " CPYRAM ", Nasshape::pyram, 13, 14, 1},
    {nasw("CPYRA"), "CPYRAM", " CPYRAM ", Nasshape::pyram, 13, 14, 1},
    // meshio's names of its quadratic solids, their grids in NASTRAN's order
    {nasw("CHEXA_"), "CHEXA_", " CHEXA_ ", Nasshape::hexa, 20, 0, 0},
    {nasw("CPENTA_"), "CPENTA_", "CPENTA_ ", Nasshape::penta, 15, 0, 1},
    {nasw("CTETRA_"), "CTETRA_", "CTETRA_ ", Nasshape::tetra, 10, 0, 0},
    {nasw("CPYRA_"), "CPYRA_", " CPYRA_ ", Nasshape::pyram, 13, 0, 1},
    {nasw("CTRIA6"), "CTRIA6", " CTRIA6 ", Nasshape::tria, 6, 0, 0},
    {nasw("CQUAD8"), "CQUAD8", " CQUAD8 ", Nasshape::quad, 8, 0, 0},
    // the quadrilateral of nine grids, its centre after its mid-sides:
    // MSC's CQUAD, and CQUAD9 as gmsh and meshio write it
    {nasw("CQUAD"), "CQUAD", "  CQUAD ", Nasshape::quad, 9, 0, 0},
    {nasw("CQUAD9"), "CQUAD9", " CQUAD9 ", Nasshape::quad, 9, 0, 0},
};

}  // namespace

const Nasshapedef& nasshapedef(Nasshape s) { return shapes[static_cast<std::size_t>(s)]; }

const Nasform* nasform(std::int64_t word) {
  for (const Nasform& f : forms)
    if (f.word == word) return &f;
  return nullptr;
}

std::size_t nasgridlines(const Nasform& f) { return gridline(std::max(f.grids, f.longer)); }

void nasreadgrids(const Nasform& f, std::span<const Nasentry* const> lines, Nasgrids& out) {
  // (Each element of a deck passes here twice: its grids are set one by
  // one, never cleared as a whole.)
  out.given = 0;
  out.centre = out.longer = false;
  out.unread = 0;
  out.badline = -1;
  const int corners = nasshapedef(f.shape).corners;
  const int total = std::max(f.grids, f.longer);
  hxint* raw = out.g;
  int past = 0;  // the grids of the longer form given past the entry's own
  auto bad = [&](std::size_t line) {
    if (out.badline < 0) out.badline = static_cast<int>(line);
  };
  // Line by line, the fields that hold grids on each.
  int p = 0;
  for (std::size_t line = 0; line < lines.size() && p < total; ++line) {
    const Nasentry& l = *lines[line];
    for (int k = line == 0 ? 4 : 2; k <= 9 && p < total; ++k, ++p) {
      const std::int8_t kd = l.kind[static_cast<std::size_t>(k - 1)];
      const bool corner = p < corners;
      raw[p] = 0;
      if (kd == naskind::blank) {
        if (corner) bad(line);
        continue;
      }
      const hxint v = l.ival[static_cast<std::size_t>(k - 1)];
      if (kd != naskind::integer || v < (corner ? 1 : f.bound)) {
        bad(line);
        continue;
      }
      raw[p] = v;
      if (p >= f.grids && v > 0) ++past;
    }
  }
  if (p < corners) bad(lines.size() - 1);
  std::fill(raw + p, raw + total, 0);
  out.shape = f.shape;
  if (past > 0) {
    // gmsh's longer form gives all its grids, in its own order.
    const std::uint8_t* order = f.shape == Nasshape::hexa ? gmshhexa27
                                : f.shape == Nasshape::penta ? gmshpenta18
                                                             : gmshpyram14;
    const int kept = f.shape == Nasshape::hexa ? 27 : f.grids;
    if (std::count_if(raw, raw + total, [](hxint v) { return v > 0; }) != total) {
      bad(lines.size() - 1);
    } else {
      out.longer = true;
      if (f.shape == Nasshape::hexa) out.shape = Nasshape::hexa27;
      out.unread = total - kept;
      hxint g[27];
      bool taken[27] = {};
      for (int q = 0; q < kept; ++q) {
        g[q] = raw[order[q] - 1];
        taken[order[q] - 1] = true;
      }
      for (int q = 0, r = 0; q < total && r < 4; ++q)
        if (!taken[q]) out.rest[r++] = raw[q];
      std::copy(g, g + kept, raw);
      std::fill(raw + kept, raw + 27, 0);
    }
  }
  const Nasshapedef& s = nasshapedef(out.shape);
  out.corners = s.corners;
  out.mids = s.mids;
  for (int q = s.corners; q < s.corners + s.mids; ++q) out.given += raw[q] > 0 ? 1 : 0;
  out.centre = out.shape == Nasshape::quad && f.grids == 9 && raw[8] > 0;
}

}  // namespace hx
