// The CF3D file: see cf3d.h.
#include "output/cfd/cf3d.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/deckcheck.h"
#include "output/degen.h"
#include "output/deckints.h"
#include "output/flowsvc.h"
#include "input/warnlimit.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Writes the deck in three blocks: the merged nodes, the 8-node bricks and the boundary regions,
// with counts ahead of the records they count. For that reason wrtcf3d goes over the bricks and
// the face records more than once, and the passes must select the same ones: the brick passes
// share one lambda, the region passes repeat one filter. Regions are collected first and then
// written type by type in the order of this table, whose entry t - 1 heads type t.
constexpr const char* headings[12] = {"number of fixed velocity regions",       "number of fixed temperature regions",
                                      "number of fixed species number regions", "number of outflow regions",
                                      "number of inflow regions",               "number of wall regions",
                                      "number of u-flux regions",               "number of v-flux regions",
                                      "number of w-flux regions",               "number of t-flux regions",
                                      "number of species regions",              "number of obstruction regions"};

struct Region {
  hxint type;
  std::int64_t name[2];
  hxint faces;
};

}  // namespace

void wrtcf3d(const Mergedmesh& mesh, Deck& deck) {
  putmsgtext(" creating CF3D FILE input deck");
  deckfigures(8, nullptr, "the 8 significant figures of the node lines change by more than a tenth: the model lies too far from the origin for its size");
  const Mergednodes& nd = mesh.nodes;
  deck.line(deckfmti(nd.nmerged, 8, "the count field", "the node count line") + " nodes");
  const double tol = coordtol.zerotol;
  for (hxint k = 1; k <= nd.nmerged; ++k) {
    const hxint i = nd.first(k);
    char* p = deck.room(64);
    p = deckputiw(p, k, 8, "the node number field", "the node lines");
    for (int a = 0; a < 3; ++a) {
      *p++ = ' ';
      p = putpe(p, tolcoord(nd.coord(i, a), tol), 14, 7);
    }
    *p++ = '\n';
    deck.done(p);
  }
  if (mesh.counts.nbrick8 > 0) {
    // The records' count before them: a counting pass, then the records
    // made again. A pyramid, of no CF3D element, keeps its number but
    // writes no record (a counted warning).
    const Firstxyz xyz(nd);
    // Both passes run through here, so an element has the same number in the warnings and in the
    // records. The number goes up before the shape is known: with a pyramid as the second of three
    // bricks the lines carry 1 and 3 while the count says 2. The node pointer handed to fn refers
    // to arrays of this call and must not be kept.
    const auto each = [&](auto&& fn) {
      hxint number = 0;
      mesh.forbricks8([&](hxint, const Brick8& b) {
        if (b.mat <= 0 || b.nodes[0] == 0) return;
        ++number;
        hxint c[8];
        for (int q = 0; q < 8; ++q) c[q] = nd.merged(b.nodes[q]);
        hxint out[20], flipped = 0;
        // A brick of a node the file does not hold is a pyramid, left out
        // with its nodes (the dispatcher's view).
        const hxint shape = std::find(c, c + 8, hxint{0}) != c + 8 ? 5 : brickdegen(xyz, c, 1, out, flipped);
        // Of no shape (an edge drawn to a point): its corners, the right
        // way out.
        if (shape == 0) (void)brickformturn(xyz, c);
        fn(number, shape, shape == 8 || shape == 0 ? (shape == 8 ? out : c) : out);
      });
    };
    Warnlimit ill, pyramids;
    hxint records = 0;
    each([&](hxint number, hxint shape, const hxint*) {
      if (shape == 5) {
        if (pyramids.take())
          pyramids.say(" warning - solid element number " + msgi(number, 8) + " is a pyramid: the file has no element for it");
        return;
      }
      if (shape == 0 && ill.take()) ill.say(" warning - solid element number " + msgi(number, 8) + " is ill-conditioned");
      ++records;
    });
    ill.close(" warning - there were " + msgi(ill.count(), 8) + " ill-conditioned solid elements");
    pyramids.close(" warning - there were " + msgi(pyramids.count(), 8) + " pyramids left out");
    deck.line(deckfmti(records, 8, "the count field", "the element count line") + " elements");
    each([&](hxint number, hxint shape, const hxint* nodes) {
      if (shape == 5) return;
      // The last two nodes of each four are exchanged: corners 11 to 18 are written 11 12 14 13 15
      // 16 18 17. A wedge or tetrahedron keeps the order brickdegen gave and writes 6 or 4 nodes.
      static constexpr int hexorder[8] = {0, 1, 3, 2, 4, 5, 7, 6};
      // The longest line has nine fields of 8 characters and the line end, 73 in all; wider fields
      // need more room.
      char* p = deck.room(8 * 9 + 1);
      p = deckputiw(p, number, 8, "the element number field", "the element lines");
      if (shape == 8 || shape == 0) {
        for (const int q : hexorder) p = deckputiw(p, nodes[q], 8, "a node field", "the element lines");
      } else {
        for (hxint q = 0; q < shape; ++q) p = deckputiw(p, nodes[q], 8, "a node field", "the element lines");
      }
      *p++ = '\n';
      deck.done(p);
    });
  }
  // The regions: one for each type and name, in the order met.
  std::vector<Region> regions;
  hxint counts[13] = {};
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] != fc4flowbc || rec[Fc4w::brick] <= 0) continue;
    const hxint type = rec[Fc4w::kind];
    if (type < 1 || type > 12) continue;
    // A linear search that leaves g at regions.size() when the pair of type and name is new.
    // counts goes up for new regions alone, so two faces of one type and name give counts[type] 1
    // and faces 2.
    std::size_t g = 0;
    while (g < regions.size() && !(regions[g].type == type && regions[g].name[0] == rec[9] && regions[g].name[1] == rec[10])) ++g;
    if (g == regions.size()) {
      regions.push_back({type, {rec[9], rec[10]}, 0});
      ++counts[type];
    }
    ++regions[g].faces;
  }
  for (hxint t = 1; t <= 12; ++t) {
    std::string head = headings[t - 1];
    // Pads to the longest heading, 38 characters, so none is cut.
    head.resize(38, ' ');
    deck.line(deckfmti(counts[t], 8, "the count field", "the region type lines") + " " + head);
    for (const Region& g : regions) {
      if (g.type != t) continue;
      deck.line(deckfmti(g.faces, 8, "the count field", "the region lines") + " faces are in the region named " +
                unpackname8(&g.name[0], 1));
      // The records are read again for each region with the tests of the collecting loop; a test
      // changed in one place alone would make the face count differ from the lines below it.
      for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
        mesh.face4(r, rec);
        if (rec[Fc4w::mat] != fc4flowbc || rec[Fc4w::brick] <= 0 || rec[Fc4w::kind] != t || rec[9] != g.name[0] ||
            rec[10] != g.name[1])
          continue;
        // Words are counted from 1 here, so real(7) is the bit pattern in rec[6] taken as a
        // double.
        auto real = [&](int w) { return std::bit_cast<double>(rec[w - 1]); };
        std::string l = deckfmti(rec[15], 8, "the element number field", "the region face lines") + fmti(rec[16], 8);
        if (t == 3 || t == 11) {
          // The boundary's integer, a real of the condition's record.
          const double v = std::round(real(7));
          // The size test comes before the cast, since casting a double outside the integer's
          // range is undefined; a NaN fails it too. A value that does not fit gets eight
          // asterisks, which keep the columns in place.
          if (std::fabs(v) < 1e15 && intfits(static_cast<hxint>(v), 8)) {
            l += fmti(static_cast<hxint>(v), 8);
          } else {
            deckintrefuse(real(7), 8, "the third field", "the region face lines");
            l += std::string(8, '*');
          }
          l += " " + fmtpe(real(8), 14, 7);
        } else if (t == 1 || t == 5) {
          for (const int w : {7, 8, 9}) l += " " + fmtpe(real(w), 14, 7);
        } else if (t != 6 && t != 12) {
          // Types 2, 4 and 7 to 10 carry one real; 6 and 12 end after the two integers.
          l += " " + fmtpe(real(7), 14, 7);
        }
        deck.line(l);
      }
    }
  }
}

}  // namespace hx
