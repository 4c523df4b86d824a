// The face records of the second kind: see trwrface2.h.
#include "transition/facegen/trwrface2.h"

#include <bit>
#include <string>

#include "input/message.h"
#include "transition/cells/trrecords.h"

namespace hx {

namespace {

// Per face code its corners, edge nodes and centre as words of the cell
// node table.
constexpr int facewords[6][9] = {{1, 2, 3, 4, 9, 10, 11, 12, 25},  {1, 5, 6, 2, 17, 13, 18, 9, 23},
                                 {2, 3, 7, 6, 10, 19, 14, 18, 22}, {4, 8, 7, 3, 20, 15, 19, 11, 24},
                                 {1, 4, 8, 5, 12, 20, 16, 17, 21}, {5, 6, 7, 8, 13, 14, 15, 16, 26}};

// The handed-over points in the order of the table's nodes, by the first
// pair (c1, c2) matched: the four rotations of the face, then of the
// reversed face; the centre stays last.
struct Turn {
  int a, b;        // the handed-over corners c1 and c2 must equal (0-based)
  int order[9];    // the handed-over point written at each place
};
constexpr Turn turns[8] = {
    {0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {1, 2, {1, 2, 3, 0, 5, 6, 7, 4, 8}},
    {2, 3, {2, 3, 0, 1, 6, 7, 4, 5, 8}}, {3, 0, {3, 0, 1, 2, 7, 4, 5, 6, 8}},
    {0, 3, {0, 3, 2, 1, 7, 6, 5, 4, 8}}, {3, 2, {3, 2, 1, 0, 6, 5, 4, 7, 8}},
    {2, 1, {2, 1, 0, 3, 5, 4, 7, 6, 8}}, {1, 0, {1, 0, 3, 2, 4, 7, 6, 5, 8}},
};

}  // namespace

bool trface2rec(const hxint box[6], const Trface9& f, hxint count, hxint face, const Trcelltab& cell,
                std::int64_t rec[44]) {
  const int* order = turns[0].order;
  std::int64_t nodes[9];
  if (count < 1) {
    for (int k = 0; k < 9; ++k) nodes[k] = f.nodes[k];
  } else {
    const int* w = facewords[face >= 1 && face <= 5 ? face - 1 : 5];
    for (int k = 0; k < 9; ++k) nodes[k] = cell[static_cast<std::size_t>(w[k] - 1)];
    const Turn* hit = nullptr;
    for (const Turn& t : turns)
      if (nodes[0] == f.nodes[t.a] && nodes[1] == f.nodes[t.b]) {
        hit = &t;
        break;
      }
    if (hit == nullptr) {
      putmsgtext(" internal error - transition face of nodes " + std::to_string(f.nodes[0]) + " " +
                 std::to_string(f.nodes[1]) + " " + std::to_string(f.nodes[2]) + " " + std::to_string(f.nodes[3]) +
                 " is no face " + std::to_string(face) + " of its cell");
      return false;
    }
    order = hit->order;
  }
  for (int w = 0; w < 6; ++w) rec[w] = box[w];
  for (int k = 0; k < 9; ++k) {
    rec[6 + k] = nodes[k];
    for (int d = 0; d < 3; ++d) rec[15 + 3 * k + d] = std::bit_cast<std::int64_t>(f.pts[order[k]][d]);
  }
  rec[42] = count;
  rec[43] = face;
  return true;
}

bool trwrface2(const hxint box[6], const Trface9& f, hxint count, hxint face, const Trcelltab& cell,
               hxint& count88) {
  std::int64_t rec[trfacewords2];
  if (!trface2rec(box, f, count, face, cell, rec)) return false;
  trwriterec(trfaceunit, rec, sizeof rec, count88);
  return true;
}

}  // namespace hx
