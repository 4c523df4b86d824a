// The fixed tables of the 3 by 3 and 3 by 2 face transitions: see trfgtables.h.
#include "transition/facegen/trfgtables.h"

namespace hx {

namespace {

// The offsets a and b count from 0 within a cell, along directions 1 and 2; they go on top of the
// cell's 1-based base index from trcellbase1a or trcellbase1b.
constexpr Trcorner F(int a, int b) { return {Trset::F, a, b}; }
constexpr Trcorner K(int a, int b) { return {Trset::K, a, b}; }
constexpr Trcorner A(int a, int b) { return {Trset::A, a, b}; }
constexpr Trcorner B(int a, int b) { return {Trset::B, a, b}; }

// Corners 1-4 are given first, then 5-8, which lie towards the fine face. Places in faces beyond
// nfaces keep their zero value, which is itself a face type, so a reader must stop at nfaces.
constexpr Trtemplate brick(std::array<Trcorner, 8> c, std::initializer_list<Trfacetype> f, bool adjusted) {
  Trtemplate t{};
  for (int n = 0; n < 8; ++n) t.c[n] = c[static_cast<std::size_t>(n)];
  int k = 0;
  for (const Trfacetype x : f) t.faces[static_cast<std::size_t>(k++)] = x;
  t.nfaces = k;
  t.adjusted = adjusted;
  return t;
}

// Nine bricks carry the 3 by 3 fine elements and the eleventh alone carries the coarse one. The
// fifth and sixth fill the first and last rows between K, B and A, and the thirteenth joins B to A
// in the middle without touching the boundary. Only the eleventh is adjusted: its first and last
// column sides run from K to the inner B points.
constexpr Trtemplate t1a[13] = {
    brick({{K(0, 0), A(0, 0), A(0, 1), B(0, 0), F(0, 0), F(1, 0), F(1, 1), F(0, 1)}}, {Trfacetype::fine, Trfacetype::firstcol, Trfacetype::firstrow}, false),
    brick({{A(1, 0), K(1, 0), B(1, 0), A(1, 1), F(2, 0), F(3, 0), F(3, 1), F(2, 1)}}, {Trfacetype::fine, Trfacetype::lastcol, Trfacetype::firstrow}, false),
    brick({{A(1, 2), B(1, 1), K(1, 1), A(1, 3), F(2, 2), F(3, 2), F(3, 3), F(2, 3)}}, {Trfacetype::fine, Trfacetype::lastcol, Trfacetype::lastrow}, false),
    brick({{B(0, 1), A(0, 2), A(0, 3), K(0, 1), F(0, 2), F(1, 2), F(1, 3), F(0, 3)}}, {Trfacetype::fine, Trfacetype::firstcol, Trfacetype::lastrow}, false),
    brick({{K(0, 0), K(1, 0), B(1, 0), B(0, 0), A(0, 0), A(1, 0), A(1, 1), A(0, 1)}}, {Trfacetype::firstrow}, false),
    brick({{B(0, 1), B(1, 1), K(1, 1), K(0, 1), A(0, 2), A(1, 2), A(1, 3), A(0, 3)}}, {Trfacetype::lastrow}, false),
    brick({{B(0, 0), A(0, 1), A(0, 2), B(0, 1), F(0, 1), F(1, 1), F(1, 2), F(0, 2)}}, {Trfacetype::fine, Trfacetype::firstcol}, false),
    brick({{A(0, 0), A(1, 0), A(1, 1), A(0, 1), F(1, 0), F(2, 0), F(2, 1), F(1, 1)}}, {Trfacetype::fine, Trfacetype::firstrow}, false),
    brick({{A(1, 1), B(1, 0), B(1, 1), A(1, 2), F(2, 1), F(3, 1), F(3, 2), F(2, 2)}}, {Trfacetype::fine, Trfacetype::lastcol}, false),
    brick({{A(0, 2), A(1, 2), A(1, 3), A(0, 3), F(1, 2), F(2, 2), F(2, 3), F(1, 3)}}, {Trfacetype::fine, Trfacetype::lastrow}, false),
    brick({{K(0, 0), K(1, 0), K(1, 1), K(0, 1), B(0, 0), B(1, 0), B(1, 1), B(0, 1)}}, {Trfacetype::coarse, Trfacetype::firstcol, Trfacetype::lastcol}, true),
    brick({{A(0, 1), A(1, 1), A(1, 2), A(0, 2), F(1, 1), F(2, 1), F(2, 2), F(1, 2)}}, {Trfacetype::fine}, false),
    brick({{B(0, 0), B(1, 0), B(1, 1), B(0, 1), A(0, 1), A(1, 1), A(1, 2), A(0, 2)}}, {}, false),
};

// The same build over two coarse elements along direction 2: twelve bricks on the 3 by 4 fine
// elements, two adjusted ones on the coarse elements, one each for the first and last rows, and
// two inside. B has a middle row here, B(0, 1) and B(1, 1), which both halves of the cell share.
constexpr Trtemplate t1b[18] = {
    brick({{K(0, 0), A(0, 0), A(0, 1), B(0, 0), F(0, 0), F(1, 0), F(1, 1), F(0, 1)}}, {Trfacetype::fine, Trfacetype::firstcol, Trfacetype::firstrow}, false),
    brick({{A(1, 0), K(1, 0), B(1, 0), A(1, 1), F(2, 0), F(3, 0), F(3, 1), F(2, 1)}}, {Trfacetype::fine, Trfacetype::lastcol, Trfacetype::firstrow}, false),
    brick({{A(1, 3), B(1, 2), K(1, 2), A(1, 4), F(2, 3), F(3, 3), F(3, 4), F(2, 4)}}, {Trfacetype::fine, Trfacetype::lastcol, Trfacetype::lastrow}, false),
    brick({{B(0, 2), A(0, 3), A(0, 4), K(0, 2), F(0, 3), F(1, 3), F(1, 4), F(0, 4)}}, {Trfacetype::fine, Trfacetype::firstcol, Trfacetype::lastrow}, false),
    brick({{K(0, 0), K(1, 0), B(1, 0), B(0, 0), A(0, 0), A(1, 0), A(1, 1), A(0, 1)}}, {Trfacetype::firstrow}, false),
    brick({{B(0, 2), B(1, 2), K(1, 2), K(0, 2), A(0, 3), A(1, 3), A(1, 4), A(0, 4)}}, {Trfacetype::lastrow}, false),
    brick({{B(0, 0), A(0, 1), A(0, 2), B(0, 1), F(0, 1), F(1, 1), F(1, 2), F(0, 2)}}, {Trfacetype::fine, Trfacetype::firstcol}, false),
    brick({{B(0, 1), A(0, 2), A(0, 3), B(0, 2), F(0, 2), F(1, 2), F(1, 3), F(0, 3)}}, {Trfacetype::fine, Trfacetype::firstcol}, false),
    brick({{A(0, 0), A(1, 0), A(1, 1), A(0, 1), F(1, 0), F(2, 0), F(2, 1), F(1, 1)}}, {Trfacetype::fine, Trfacetype::firstrow}, false),
    brick({{A(1, 1), B(1, 0), B(1, 1), A(1, 2), F(2, 1), F(3, 1), F(3, 2), F(2, 2)}}, {Trfacetype::fine, Trfacetype::lastcol}, false),
    brick({{A(1, 2), B(1, 1), B(1, 2), A(1, 3), F(2, 2), F(3, 2), F(3, 3), F(2, 3)}}, {Trfacetype::fine, Trfacetype::lastcol}, false),
    brick({{A(0, 3), A(1, 3), A(1, 4), A(0, 4), F(1, 3), F(2, 3), F(2, 4), F(1, 4)}}, {Trfacetype::fine, Trfacetype::lastrow}, false),
    brick({{K(0, 0), K(1, 0), K(1, 1), K(0, 1), B(0, 0), B(1, 0), B(1, 1), B(0, 1)}}, {Trfacetype::coarse, Trfacetype::firstcol, Trfacetype::lastcol}, true),
    brick({{K(0, 1), K(1, 1), K(1, 2), K(0, 2), B(0, 1), B(1, 1), B(1, 2), B(0, 2)}}, {Trfacetype::coarse, Trfacetype::firstcol, Trfacetype::lastcol}, true),
    brick({{A(0, 1), A(1, 1), A(1, 2), A(0, 2), F(1, 1), F(2, 1), F(2, 2), F(1, 2)}}, {Trfacetype::fine}, false),
    brick({{A(0, 2), A(1, 2), A(1, 3), A(0, 3), F(1, 2), F(2, 2), F(2, 3), F(1, 3)}}, {Trfacetype::fine}, false),
    brick({{B(0, 0), B(1, 0), B(1, 1), B(0, 1), A(0, 1), A(1, 1), A(1, 2), A(0, 2)}}, {}, false),
    brick({{B(0, 1), B(1, 1), B(1, 2), B(0, 2), A(0, 2), A(1, 2), A(1, 3), A(0, 3)}}, {}, false),
};

// The hand-over orders by face type, for codes 1 and 5, 2 and 6, 3, 4.
constexpr int handover[6][4][4] = {
    {{5, 6, 7, 8}, {5, 6, 7, 8}, {5, 8, 7, 6}, {5, 8, 7, 6}},
    {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 4, 3, 2}, {1, 4, 3, 2}},
    {{1, 4, 8, 5}, {5, 8, 4, 1}, {1, 5, 8, 4}, {5, 1, 4, 8}},
    {{2, 3, 7, 6}, {6, 7, 3, 2}, {2, 6, 7, 3}, {6, 2, 3, 7}},
    {{1, 5, 6, 2}, {5, 1, 2, 6}, {1, 2, 6, 5}, {5, 6, 2, 1}},
    {{4, 8, 7, 3}, {8, 4, 3, 7}, {4, 3, 7, 8}, {8, 7, 3, 4}},
};

}  // namespace

// Row code - 1, entry 4c + 2b + a, gives the 1-based local corner at lattice place (a, b, c). Each
// row is a permutation of 1-8, and each even code is the odd one before it with corners 1-4 and
// 5-8 exchanged.
const int trbrickorient[6][8] = {{1, 2, 4, 3, 5, 6, 8, 7}, {5, 6, 8, 7, 1, 2, 4, 3}, {1, 2, 5, 6, 4, 3, 8, 7},
                                 {5, 6, 1, 2, 8, 7, 4, 3}, {1, 5, 2, 6, 4, 8, 3, 7}, {5, 1, 6, 2, 8, 4, 7, 3}};

// The unit cube in local corner order: under code 1 trelemcorners turns it into 1 to 8 unchanged.
const Trlattice8 trstdlattice8 = {
    {0, 1, 1, 0, 0, 1, 1, 0}, {0, 0, 1, 1, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}};

// These orders serve for the extent of a face, where the starting corner and the sense do not
// matter. The rows hold the same corners as trcellsetorder, but the coarse, first column and last
// row ones run the other way round.
const int trfacecornerslocal[6][4] = {{5, 6, 7, 8}, {1, 2, 3, 4}, {1, 4, 8, 5},
                                      {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 3, 7, 8}};
// On the cube of trstdlattice8 every row runs anticlockwise seen from outside the brick, so its
// normal points outward.
const int trcellsetorder[6][4] = {{5, 6, 7, 8}, {1, 4, 3, 2}, {1, 5, 8, 4},
                                  {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 8, 7, 3}};

std::span<const Trtemplate> trtemplates1a() { return t1a; }
std::span<const Trtemplate> trtemplates1b() { return t1b; }

// The step between cells tells which points neighbours share. F steps by 3 and its offsets reach
// 3, so cell J = 1 ends on point 4, where J = 2 begins. A steps by 2 along direction 1 with
// offsets 0 and 1, so each cell has its own pair there; B does the same along direction 2.
std::array<hxint, 2> trcellbase1a(Trset s, hxint J, hxint I) {
  switch (s) {
    case Trset::F: return {3 * J - 2, 3 * I - 2};
    case Trset::K: return {J, I};
    case Trset::A: return {2 * J - 1, 3 * I - 2};
    case Trset::B: return {J, 2 * I - 1};
  }
  return {0, 0};
}

// P counts pairs of coarse elements, so K steps by 2 and F by 4 along direction 2: P = 2 starts at
// coarse point 3 and fine point 5. B steps by 3 with offsets 0 to 2, so its rows are not shared
// between cells.
std::array<hxint, 2> trcellbase1b(Trset s, hxint l, hxint P) {
  switch (s) {
    case Trset::F: return {3 * l - 2, 4 * P - 3};
    case Trset::K: return {l, 2 * P - 1};
    case Trset::A: return {2 * l - 1, 4 * P - 3};
    case Trset::B: return {l, 3 * P - 2};
  }
  return {0, 0};
}

// Gives the local corner for each of the eight lattice places. Under code 3 the place (1, 1, 0) is
// entry 3 of the third row, corner 6. On a false return local may be partly filled and must not be
// used.
bool trelemcorners(const Trlattice8& lat, hxint code, int local[8]) {
  if (code < 1 || code > 6) return false;
  for (int e = 0; e < 8; ++e) {
    const int a = lat.a[e], b = lat.b[e], c = lat.c[e];
    // Coordinates of 0 or 1 keep 4c + 2b + a within 0 to 7, the length of a row.
    if (a < 0 || a > 1 || b < 0 || b > 1 || c < 0 || c > 1) return false;
    local[e] = trbrickorient[code - 1][4 * c + 2 * b + a];
  }
  return true;
}

const int* trhandover(Trfacetype f, hxint code) {
  // Codes 1 and 5 take column 0, as does any code outside 1-6, so no code is refused here. Code 4
  // on a first column side takes column 3 and gives 5, 1, 4, 8. The result points into the fixed
  // table at four 1-based corners.
  const int col = code == 3 ? 2 : (code == 4 ? 3 : (code == 2 || code == 6 ? 1 : 0));
  return handover[static_cast<int>(f)][col];
}

}  // namespace hx
