// The CFX-5 file: see cfx5.h.
#include "output/cfd/cfx5.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/cfd/cfxstream.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/flowsvc.h"
#include "output/outfiles.h"
#include "input/warnlimit.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/commands/flowcmds.h"

namespace hx {

namespace {

// Where the file's items go: the deck's text lines or the binary stream.
class Cfxout {
 public:
  // Holds the text deck and an optional stream, owning neither. A null stream selects the text
  // form; ints, reals and text use the pointer unchecked, so they may be called just when binary()
  // is true.
  Cfxout(Deck& deck, Cfxstream* bin) : deck_(deck), bin_(bin) {}
  bool binary() const { return bin_ != nullptr; }
  void line(const std::string& l) { deck_.line(l); }
  void ints(const std::vector<std::int32_t>& v) { bin_->write4(v.data(), static_cast<hxint>(v.size())); }
  void reals(const float* v, hxint n) { bin_->write4f(v, n); }
  void text(const std::string& t) {
    bin_->writec(t.data(), static_cast<hxint>(t.size()));
    bin_->writec("", 1);
  }

 private:
  Deck& deck_;
  Cfxstream* bin_;
};

// The file's shapes in the order of their blocks, by the node count that
// brickdegen gives.
constexpr std::array<hxint, 4> shapes = {4, 6, 8, 5};

// The elements of the file: each one's brick record, shape (4, 6, 8 or 5;
// an invalid brick as 8) and number in the file; its nodes are made again
// from its brick where they are wanted.
struct Elems {
  // Parallel arrays with one entry for each element, in the order its brick was met. Elements are
  // counted from 1 outside, so element e is at e - 1; elemof in wrtcfx5 leads from a brick record
  // to e.
  std::vector<std::int32_t> record, number;
  std::vector<std::uint8_t> shape;
};

// The shape of brick b as the file writes it and its nodes; 0 for an
// invalid brick, written as a hexahedron of its eight nodes.
hxint cfxnodes(const Mergednodes& nd, const Firstxyz& xyz, const Brick8& b, hxint nodes[8]) {
  // Shared by the first sorting and by every later fetch of an element's nodes, so the shape
  // stored and the nodes written come from the same computation. The nodes are merged numbers;
  // entries past the shape's node count are left untouched.
  hxint c[8];
  for (int q = 0; q < 8; ++q) c[q] = nd.merged(b.nodes[q]);
  hxint out[20], flipped = 0;
  const hxint shape = brickdegen(xyz, c, 1, out, flipped);
  if (shape == 0) {
    // Of no shape (an edge drawn to a point): its corners, the right way
    // out.
    std::copy(c, c + 8, nodes);
    (void)brickformturn(xyz, nodes);
  } else {
    std::copy(out, out + shape, nodes);
  }
  return shape;
}

// A region's name line and items: the count, then the items ten to a
// record (or, for the face pairs, five pairs).
void namerecord(Cfxout& out, hxint count, const std::string& name) {
  if (out.binary()) {
    out.ints({static_cast<std::int32_t>(count)});
    out.text(name.substr(0, 77));
    return;
  }
  out.line(deckfmti(count, 7, "the count field", "the region name records") + " " + name.substr(0, 77));
}

}  // namespace

// Sorts the bricks by shape, gathers the regions, then writes the header, vertices, element blocks
// and regions. The gathering comes first, since the header holds the counts and the region records
// refer to element numbers that exist only after the grouping by shape. The text and binary forms
// share this path and part at each write.
void wrtcfx5(const Mergedmesh& mesh, Deck& deck) {
  const bool binary = parmget(parm::outcode) == Outcode::cfx5b;
  const Mergednodes& nd = mesh.nodes;
  if (mesh.counts.brick8recs <= 0) {
    putmsgtext(" warning - no file written - no elements");
    setdeckfailed(binary ? 0 : 1);
    if (binary) countdecks(-1);
    return;
  }
  putmsgtext(" creating CFX5 output file");
  if (binary)
    deckfloats("the 4-byte reals of the CFX5 file change by more than a tenth: the model lies too far from the origin for its size or is too small for them");
  else
    deckfigures(14, nullptr, "the 14 significant figures of the vertex lines change by more than a tenth: the model lies too far from the origin for its size");
  // The binary file's 4-byte reals would hold a coordinate past their range
  // as an infinity.
  for (hxint k = 1; binary && k <= nd.nmerged; ++k)
    for (int a = 0; a < 3; ++a)
      if (const double c = tolcoord(nd.coord(nd.first(k), a), coordtol.zerotol); !floatholds(c)) {
        // Tested before the stream is begun, so the refusal comes before any item is written.
        putmsgtext(" error - " + floatpast(a, c, "node " + std::to_string(k)) +
                   " does not fit a 4-byte real: no CFX5 file is written");
        setdeckfailed(1);
        return;
      }
  const Firstxyz xyz(nd);
  // The elements, each with its true shape; an invalid brick is written
  // as a hexahedron of its eight nodes.
  if (mesh.counts.brick8recs > std::numeric_limits<std::int32_t>::max()) {
    // Brick records and element numbers are kept as 32-bit integers below; this bound on the
    // records makes those casts exact.
    putmsgtext(" error - the CFX5 file takes at most " + std::to_string(std::numeric_limits<std::int32_t>::max()) +
               " elements: no file is written");
    setdeckfailed(1);
    return;
  }
  Warnlimit invalid;
  Elems elems;
  // Indexed by brick record from 1. A brick skipped below keeps 0, and the boundary loop uses that
  // to pass over faces on it.
  std::vector<std::int32_t> elemof(static_cast<std::size_t>(mesh.counts.brick8recs + 1), 0);
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] == 0) return;
    hxint nodes[8];
    hxint shape = cfxnodes(nd, xyz, b, nodes);
    if (shape == 0) {
      if (invalid.take()) invalid.say(" element " + msgi(static_cast<hxint>(elems.shape.size()) + 1, 10) + " is invalid");
      shape = 8;
    }
    elems.record.push_back(static_cast<std::int32_t>(r));
    elems.shape.push_back(static_cast<std::uint8_t>(shape));
    elemof[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(elems.shape.size());
  });
  // Follows the order of shapes: tetrahedra, wedges, hexahedra, pyramids. Invalid bricks count as
  // hexahedra, their shape having been set to 8.
  hxint counts[4] = {};
  for (std::size_t s = 0; s < 4; ++s)
    for (const std::uint8_t e : elems.shape) counts[s] += e == shapes[s] ? 1 : 0;
  {
    // Numbers run through the shapes block by block, the order in which the elements are written
    // further down. The two loops must agree, because the element lines carry no number while the
    // boundary pairs name elements by it. Elements met with shapes 8, 4, 8, 6 get the numbers 3,
    // 1, 4, 2.
    elems.number.assign(elems.shape.size(), 0);
    std::int32_t number = 0;
    for (const hxint s : shapes)
      for (std::size_t e = 0; e < elems.shape.size(); ++e)
        if (elems.shape[e] == s) elems.number[e] = ++number;
  }
  // Element e's nodes (from 1).
  const auto nodesof = [&](std::int32_t e, hxint nodes[8]) {
    Brick8 b{};
    mesh.bricks8(elems.record[static_cast<std::size_t>(e - 1)], 1, &b);
    cfxnodes(nd, xyz, b, nodes);
  };
  // The regions: subdomains (the distinct nodes of their bricks, ascending)
  // and boundary regions (element and face pairs), each counted as written.
  const hxint entries = flowlabelentries();
  std::vector<std::vector<std::int32_t>> subdomain(static_cast<std::size_t>(entries + 1));
  {
    hxint rec[10];
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      if (rec[Ncw::kind] != nckind::subdomain) continue;
      // In a record of this kind the node word holds a brick record, not a node.
      const hxint region = rec[1], brick = rec[Ncw::node];
      if (region < 1 || region > entries || brick < 1 || brick > mesh.counts.brick8recs) continue;
      Brick8 b{};
      mesh.bricks8(brick, 1, &b);
      for (const hxint n : b.nodes) subdomain[static_cast<std::size_t>(region)].push_back(static_cast<std::int32_t>(nd.merged(n)));
    }
    for (auto& v : subdomain) {
      // Neighbouring bricks share nodes: two full ones joined at a face give 16 entries but 12
      // nodes. Sorting brings a merged number 0 to the front and unique leaves it there once, so a
      // single erase removes it.
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
      if (!v.empty() && v.front() < 1) v.erase(v.begin());
    }
  }
  Warnlimit bad, edges;
  Warnlimit degenerate;
  std::vector<std::vector<std::array<std::int32_t, 2>>> pairs(static_cast<std::size_t>(entries + 1));
  {
    hxint rec[17];
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, rec);
      if (rec[Fc4w::mat] != fc4cfxregion) continue;
      const hxint region = rec[Fc4w::kind], brick = rec[Fc4w::brick], side = rec[Fc4w::brick + 1];
      const std::int32_t e = brick >= 1 && brick <= mesh.counts.brick8recs ? elemof[static_cast<std::size_t>(brick)] : 0;
      if (region < 1 || region > entries || e == 0) continue;
      const hxint shape = elems.shape[static_cast<std::size_t>(e - 1)], number = elems.number[static_cast<std::size_t>(e - 1)];
      hxint elnodes[8];
      nodesof(e, elnodes);
      hxint face[4];
      // The face goes to merged numbers as well, since the shape routines match it against
      // elnodes.
      for (int q = 0; q < 4; ++q) face[q] = nd.merged(rec[Fc4w::nodes + q]);
      degenfacewarn(face, degenerate, "degenerate boundary face with nodes");
      hxint f = 0, count = 0, facenum = 0, unmatched = 1;
      hxint comp[4] = {0, 0, 0, 0}, flags[6];
      if (shape == 8) {
        // Maps the brick's side to the file's face of a hexahedron: side 2 becomes 3. A side
        // outside 1 to 6 gives 0 and counts as unmatched.
        static constexpr hxint hexmap[7] = {0, 5, 3, 2, 4, 1, 6};
        f = side >= 1 && side <= 6 ? hexmap[side] : 0;
        unmatched = f == 0 ? 1 : 0;
      } else if (shape == 4) {
        // For a tetrahedron facenum starts as the brick's side, where the wedge and pyramid start
        // it at 0; what tridegen leaves in it is used without a map.
        facenum = side;
        tridegen(elnodes, face, comp, count, flags, facenum, unmatched);
        f = facenum;
      } else if (shape == 5) {
        pyrfacedegen(elnodes, face, flags, comp, count, facenum, unmatched);
        static constexpr hxint pyrmap[6] = {0, 5, 3, 2, 4, 1};
        f = unmatched == 0 && facenum >= 1 && facenum <= 5 ? pyrmap[facenum] : 0;
      } else {
        quaddegen(elnodes, face, comp, count, flags, facenum, unmatched);
        if (unmatched == 0 && facenum < 0) {
          // A face collapsed to an edge of the wedge has no face number.
          if (edges.take())
            edges.say(" warning - element " + msgi(number, 10) + " has a boundary face on an edge: not written");
          // Skipped before the pair is stored, so the region's count, taken from the stored pairs,
          // leaves this face out.
          continue;
        }
        static constexpr hxint wedmap[6] = {0, 4, 5, 2, 1, 3};
        f = unmatched == 0 && facenum >= 1 && facenum <= 5 ? wedmap[facenum] : 0;
      }
      if (unmatched != 0 && bad.take()) bad.say(" element " + msgi(number, 10) + " has a bad boundary condition");
      // An unmatched face is warned about but still stored and counted; on a hexahedron, wedge or
      // pyramid its face number is then 0.
      pairs[static_cast<std::size_t>(region)].push_back({static_cast<std::int32_t>(number), static_cast<std::int32_t>(f)});
    }
  }

  Cfxstream stream;
  // The stream is begun and closed for the binary form alone; in the text form out gets a null
  // pointer and the stream stays unused.
  if (binary) stream.begin(outname());
  Cfxout out(deck, binary ? &stream : nullptr);
  hxint nsub = 0, nbnd = 0;
  // Label entries are counted whether or not they have members, and the region loops write a name
  // record for each of them, so the header and the records agree.
  for (hxint e = 1; e <= entries; ++e) (flowlabelkind(e) == flowlabelsubdomain ? nsub : nbnd) += 1;
  const std::vector<std::int32_t> head = {static_cast<std::int32_t>(nd.nmerged), static_cast<std::int32_t>(counts[0]),
                                          static_cast<std::int32_t>(counts[1]), static_cast<std::int32_t>(counts[2]),
                                          static_cast<std::int32_t>(counts[3]), static_cast<std::int32_t>(nsub),
                                          static_cast<std::int32_t>(nbnd)};
  if (binary) {
    out.ints(head);
  } else {
    out.line("1128683573");
    out.line("Version number: 5.6D");
    std::string l;
    for (const std::int32_t v : head) l += fmti(v, 10);
    out.line(l);
  }
  const double tol = coordtol.zerotol;
  for (hxint k = 1; k <= nd.nmerged; ++k) {
    const hxint i = nd.first(k);
    const double c[3] = {tolcoord(nd.x(i), tol), tolcoord(nd.y(i), tol), tolcoord(nd.z(i), tol)};
    if (binary) {
      // These casts stay within range because the same coordinates, through the same tolerance,
      // were tested with floatholds above.
      const float f[3] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
      out.reals(f, 3);
    } else {
      out.line(fmtpe(c[0], 21, 13, 'D') + " " + fmtpe(c[1], 21, 13, 'D') + " " + fmtpe(c[2], 21, 13, 'D'));
    }
  }
  static constexpr int hexorder[8] = {0, 1, 3, 2, 4, 5, 7, 6};
  // Used by the binary form alone, which exchanges the third and fourth nodes of a pyramid: nodes
  // 1 to 5 go out as 1 2 4 3 5, and in the text form as 1 2 3 4 5. hexorder applies to both forms.
  static constexpr int pyrbin[5] = {0, 1, 3, 2, 4};
  for (const hxint s : shapes)
    for (std::size_t e = 0; e < elems.shape.size(); ++e) {
      if (elems.shape[e] != s) continue;
      hxint nodes[8];
      nodesof(static_cast<std::int32_t>(e + 1), nodes);
      std::vector<std::int32_t> v;
      for (int q = 0; q < static_cast<int>(s); ++q) {
        const int at = s == 8 ? hexorder[q] : (s == 5 && binary) ? pyrbin[q] : q;
        v.push_back(static_cast<std::int32_t>(nodes[at]));
      }
      if (binary) {
        out.ints(v);
      } else {
        std::string l = fmti(v[0], 10);
        for (std::size_t q = 1; q < v.size(); ++q) l += " " + fmti(v[q], 10);
        out.line(l);
      }
    }
  // Pass 0 writes the subdomains and pass 1 the boundary regions, matching the order of their two
  // counts in the header.
  for (int pass = 0; pass < 2; ++pass)
    for (hxint e = 1; e <= entries; ++e) {
      const bool sub = flowlabelkind(e) == flowlabelsubdomain;
      if (sub != (pass == 0)) continue;
      if (sub) {
        const auto& v = subdomain[static_cast<std::size_t>(e)];
        namerecord(out, static_cast<hxint>(v.size()), flowlabelname(e));
        // Ten to a group: 23 nodes give groups of 10, 10 and 3. An empty subdomain leaves just its
        // name record, with the count 0.
        for (std::size_t at = 0; at < v.size(); at += 10) {
          const std::vector<std::int32_t> group(v.begin() + static_cast<std::ptrdiff_t>(at),
                                                v.begin() + static_cast<std::ptrdiff_t>(std::min(v.size(), at + 10)));
          if (binary) {
            out.ints(group);
          } else {
            std::string l;
            for (std::size_t q = 0; q < group.size(); ++q) l += (q ? " " : "") + fmti(group[q], 10);
            out.line(l);
          }
        }
      } else {
        const auto& v = pairs[static_cast<std::size_t>(e)];
        namerecord(out, static_cast<hxint>(v.size()), flowlabelname(e));
        // Five pairs to a group, so 12 pairs give 5, 5 and 2. Both the integers and the text line
        // are built, and the form of the file decides which one is written.
        for (std::size_t at = 0; at < v.size(); at += 5) {
          std::vector<std::int32_t> group;
          std::string l;
          for (std::size_t q = at; q < v.size() && q < at + 5; ++q) {
            group.push_back(v[q][0]);
            group.push_back(v[q][1]);
            l += (q > at ? " " : "") + fmti(v[q][0], 10) + " " + fmti(v[q][1], 1);
          }
          if (binary) out.ints(group);
          else out.line(l);
        }
      }
    }
  invalid.close(" warning - there were " + msgi(invalid.count(), 10) + " bad elements");
  bad.close(" warning - there were " + msgi(bad.count(), 10) + " bad elements");
  edges.close(" warning - there were " + msgi(edges.count(), 10) + " boundary faces on edges not written");
  degenerate.close(" There were " + msgi(degenerate.count(), 9) + " boundary condition warnings");
  if (binary) stream.close();
}

}  // namespace hx
