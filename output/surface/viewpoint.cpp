// The ViewPoint deck: see viewpoint.h.
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/surface/viewpoint.h"

#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/outfiles.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Material word of a four-node face record: only its low 28 bits are the number, so the higher
// bits must be masked off before tagging.
constexpr std::int64_t low28 = (std::int64_t{1} << 28) - 1;

// A material's tag, its number in six digits (which must hold it).
std::string tag(hxint mat) {
  (void)deckint(mat, 6, "the material number", "the tags of the connectivity lines");
  return "MT" + fmtiz(mat, 6);
}

// Builds the line in place in the deck's own buffer: the number in 10 columns, then three times a
// blank and a coordinate. The pointer advances by what freeexponent returns, so done() gets the
// real end of the line.
void noderecord(Deck& deck, hxint k, double x, double y, double z) {
  char* p = deck.room(80);
  p = putiw(p, k, 10);
  for (const double c : {x, y, z}) {
    *p++ = ' ';
    realfmt16(p, c);
    p += freeexponent(p, 16);
  }
  *p++ = '\n';
  deck.done(p);
}

// The six positions of a second-order face whose corner repeats, or its
// eight: the count of positions and whether it is a triangle.
bool reduce8(hxint p[8]) {
  // Corners stand at even positions and midside nodes at odd ones. A repeated corner drops out
  // with the midside node of its collapsed side: 1 2 1 4 5 6 7 8 becomes 1 4 5 6 7 8.
  if (p[0] == p[2]) {
    for (int q = 1; q < 6; ++q) p[q] = p[q + 2];
    return true;
  }
  if (p[2] == p[4]) {
    p[3] = p[5];
    p[4] = p[6];
    p[5] = p[7];
    return true;
  }
  if (p[4] == p[6]) {
    p[5] = p[7];
    return true;
  }
  // The repeated corner is the last one here, so positions 6 and 7 simply go unused and nothing
  // has to move.
  return p[6] == p[0];
}

}  // namespace

void wrtviewpt(const Mergedmesh& mesh, Deck& deck) {
  putmsgtext(" creating 3-D ViewPoint deck");
  deckfigures(7, fieldreadback<realfmt16, 16>,
              "the 16 columns of the vertex lines change by more than a tenth: the model lies too far from the origin for its size");
  const Mergednodes& nd = mesh.nodes;
  const Mergedpolys& pl = mesh.flow.polys;
  auto rep = [&](std::int64_t i) {
    const hxint f = nd.first(nd.merged(i));
    return f > 0 ? f : i;
  };
  // Vertex number by node; 0 means not yet numbered, which is why numbering starts at 1.
  std::vector<std::int32_t> vp(static_cast<std::size_t>(nd.n + 1), 0);
  hxint next = 0;
  // A node's record is written the moment it gets its number, so the deck's lines run in number
  // order and a shared node appears once.
  auto number = [&](hxint node) {
    std::int32_t& v = vp[static_cast<std::size_t>(node)];
    if (v == 0) {
      v = static_cast<std::int32_t>(++next);
      noderecord(deck, v, nd.x(node), nd.y(node), nd.z(node));
    }
    return static_cast<hxint>(v);
  };
  for (hxint r = 1; r <= pl.shells; ++r)
    for (int q = 1; q <= 4; ++q) (void)number(rep(pl.word6(r, q)));
  for (hxint r = 1; r <= pl.qshells; ++r)
    for (int q = 1; q <= 8; ++q) (void)number(rep(pl.word11(r, q)));
  // The centre nodes of the second-order faces, numbered after the others.
  std::vector<hxint> centre(static_cast<std::size_t>(pl.qshells + 1), 0);
  for (hxint r = 1; r <= pl.qshells; ++r) {
    hxint p[8];
    for (int q = 0; q < 8; ++q) p[q] = rep(pl.word11(r, q + 1));
    const bool tri = reduce8(p);
    double c[3] = {0, 0, 0};
    for (int a = 0; a < 3; ++a) {
      if (tri) {
        // The mean of the three midside nodes. Corners (0,0), (3,0), (0,3) with straight sides
        // give (1.5,0), (1.5,1.5), (0,1.5) and so the centre (1,1).
        c[a] = (nd.coord(p[1], a) + nd.coord(p[3], a) + nd.coord(p[5], a)) / 3.0;
      } else {
        // The eight-node shape functions at the face centre: 1/2 for each midside node and -1/4
        // for each corner, which add up to 1.
        c[a] = (nd.coord(p[1], a) + nd.coord(p[3], a) + nd.coord(p[5], a) + nd.coord(p[7], a)) / 2.0 -
               (nd.coord(p[0], a) + nd.coord(p[2], a) + nd.coord(p[4], a) + nd.coord(p[6], a)) / 4.0;
      }
    }
    centre[static_cast<std::size_t>(r)] = ++next;
    noderecord(deck, next, c[0], c[1], c[2]);
  }
  // The polygons in the side file.
  const std::string name = sidename(".ele");
  putmsgtext(" Connectivity file is named:");
  putmsgtext("      " + name);
  Outfile f;
  f.open(name, Outsaid::quiet);
  auto put = [&](hxint mat, std::initializer_list<hxint> nodes) {
    std::string line = tag(mat) + " ";
    for (const hxint v : nodes) line += fmti(v, 10);
    f.line(line);
  };
  for (hxint r = 1; r <= pl.shells; ++r) {
    hxint p[4];
    for (int q = 0; q < 4; ++q) p[q] = vp[static_cast<std::size_t>(rep(pl.word6(r, q + 1)))];
    const hxint mat = pl.word6(r, 5) & low28;
    // A side of no length makes the face a triangle; one of the two equal vertices is left out and
    // the order round the face is kept.
    if (p[0] == p[1]) put(mat, {p[0], p[2], p[3]});
    else if (p[1] == p[2]) put(mat, {p[0], p[1], p[3]});
    else if (p[2] == p[3] || p[3] == p[0]) put(mat, {p[0], p[1], p[2]});
    else put(mat, {p[0], p[1], p[2], p[3]});
  }
  for (hxint r = 1; r <= pl.qshells; ++r) {
    hxint p[8];
    for (int q = 0; q < 8; ++q) p[q] = vp[static_cast<std::size_t>(rep(pl.word11(r, q + 1)))];
    // Runs on vertex numbers here and on nodes above; both agree on which corners repeat, because
    // each node has one number.
    const bool tri = reduce8(p);
    const hxint m = centre[static_cast<std::size_t>(r)];
    const hxint mat = pl.word11(r, 10) & 4095;
    if (tri) {
      // Each quadrilateral runs from a corner to the next midside node, the centre and the midside
      // node before the corner.
      put(mat, {p[0], p[1], m, p[5]});
      put(mat, {p[2], p[3], m, p[1]});
      put(mat, {p[4], p[5], m, p[3]});
    } else {
      put(mat, {p[0], p[1], m, p[7]});
      put(mat, {p[2], p[3], m, p[1]});
      put(mat, {p[4], p[5], m, p[3]});
      put(mat, {p[6], p[7], m, p[5]});
    }
  }
  f.close();
}

}  // namespace hx
