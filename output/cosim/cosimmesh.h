// The numbering of the COSIM files: the view's merged numbers (without the
// centre nodes that no record names, which the dispatcher's view leaves
// out), their inverse, and the one classifier
// of every element, which gives each element of the mesh its global index
// (the kinds in the order 8-node bricks, 20-node bricks, 4-node shells,
// 8-node faces, 2-node beams, 3-node beams) and the record it is written as,
// or none with its warning. Marking, the element records, the element lists
// and the topology records all read that one table, so that an element is
// counted, listed and numbered only where it gets a record.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/brickshape.h"
#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/centrenodes.h"

namespace hx {

// The record an element is written as.
enum class Cosimtype : std::uint8_t { none, hexa8, tetra4, hexa27, tetra10, shell4, shell3, shell9, shell6, beam, beam3 };
// The kinds of the global element index, in its order.
enum class Cosimkind : std::uint8_t { brick8, brick20, shell4, shell8, beam2, beam3 };
// Why an element is reported: no warning, a solid, a shell, a beam with a
// node number of 0 or less, a beam whose nodes are not all different.
enum class Cosimwarn : std::uint8_t { none, solid, shell, beaminvalid, beamdegen };

// The record of an 8-node face of corners c (numbers; 0 for none): SHELL9
// of four distinct corners, SHELL6 of three with two adjacent ones the
// same, none of any other (two opposite ones the same, or two corners at
// most: its warning).
Cosimtype cosimshell8(const hxint c[4]);
// Whether an 8-node brick of corners nd that are not eight distinct
// numbers is a tetrahedron (a TETRA4; MPACT and COSIM write no record of
// another, MPACTA a HEXA8 all the same).
bool cosimtetra4(const Nodexyz& xyz, const hxint nd[8]);
// The elements that the MPACT and COSIM decks leave out, whose nodes the
// ".fe" file would hold all the same (attachleftrule: the nodes, and the
// face conditions on them, go with them and are counted; the COSIM files
// hold the nodes of their records alone, and said nothing of them left
// out): MPACT's and COSIM's, the 8-node bricks that are no tetrahedron and
// the 8-node faces of no record; MPACTA's, those faces.
bool mpactleft(const Leftelem& e);
bool mpactaleft(const Leftelem& e);

struct Cosimelem {
  std::int32_t rec = 0;  // its record in its file (from 1)
  std::int32_t pos = 0;  // its position among its kind's records of positive material (the parts' ranges)
  Cosimkind kind = Cosimkind::brick8;
  Cosimtype type = Cosimtype::none;
  Cosimwarn warn = Cosimwarn::none;
  bool turned = false;  // an 8-node brick whose layers the file gives back exchanged
};

class Cosimmesh {
 public:
  explicit Cosimmesh(const Mergedmesh& mesh);

  const Mergedmesh& mesh() const { return mesh_; }
  // The new number of node index i; 0 for a node left out.
  hxint newnum(hxint i) const { return mesh_.nodes.merged(i); }
  // The node index whose coordinates new number m has; 0 out of range.
  hxint oldnum(hxint m) const {
    if (!owninverse_) return m >= 1 && m <= nnew_ ? mesh_.nodes.first(m) : 0;
    return m >= 1 && m < static_cast<hxint>(inverse_.size()) ? inverse_[static_cast<std::size_t>(m)] : 0;
  }
  hxint nnew() const { return nnew_; }
  // The materials of the elements, in increasing order, and the highest.
  std::span<const hxint> materials() const { return mats_; }
  hxint maxmat() const { return maxmat_; }

  hxint nelems() const { return static_cast<hxint>(elems_.size()) - 1; }
  const Cosimelem& elem(hxint g) const { return elems_[static_cast<std::size_t>(g)]; }
  // Whether the run has elements of the kind.
  bool has(Cosimkind k) const { return base_[static_cast<int>(k) + 1] > base_[static_cast<int>(k)]; }
  // The global indices before the kind's first.
  hxint base(Cosimkind k) const { return base_[static_cast<int>(k)]; }
  // The global index of the element of the kind in record rec of its file
  // (a shell: its ordinal among the shells); 0 for none.
  hxint globalof(Cosimkind k, hxint rec) const;

  // The elements of material i that get a record, by global index: the
  // local element numbers are their places (from 1).
  std::span<const std::int32_t> written(hxint i) const;
  // The local element number of global index g in the list; 0 for none.
  static hxint localin(std::span<const std::int32_t> list, hxint g);
  // The elements of material i that get no record, with their warnings.
  std::span<const std::int32_t> unwritten(hxint i) const;

  // The mesh part (from 1) of an element, by its kind's position.
  hxint partof(const Cosimelem& e) const;
  // The material of element g, read from its record (the material whose
  // lists hold it).
  hxint material(hxint g) const;

  // The nodes (new numbers) of element g that its part marks: 8, 27, the
  // non-zero ones of a shell, 2 or 3; their count.
  int marknodes(hxint g, hxint out[27]) const;
  // The nodes (new numbers) of element g in the order of its record; their
  // count.
  int recordnodes(hxint g, hxint out[27]) const;
  // The same for element g written as a record of type t of its kind (an
  // 8-node brick of repeated corners as "hexa8" in the order it is stored,
  // a 20-node one as "hexa27" whatever its shape).
  int asrecord(hxint g, Cosimtype t, hxint out[27]) const;

  // The coordinates of a new number, for the shape kernels.
  struct Newxyz final : Nodexyz {
    explicit Newxyz(const Cosimmesh& c) : cm(c) {}
    void at(hxint m, double p[3]) const override;
    const Cosimmesh& cm;
  };

  // 8-node brick record rec, read with the records after it in one batch:
  // a pass that takes the bricks in record order reads each batch once.
  const Brick8& brickrec(hxint rec) const;

 private:
  void classify();
  // The place of material i among the materials; their count for none.
  std::size_t rankof(hxint i) const;
  Cosimelem brick8(hxint rec, const Brick8& b) const;

  const Mergedmesh& mesh_;
  // The inverse is the view's first nodes where those are the lowest node
  // of each number (a mesh of millions of nodes then holds no copy).
  bool owninverse_ = false;
  hxint nnew_ = 0;
  std::vector<std::int32_t> inverse_;  // by new number, where owned
  std::vector<Cosimelem> elems_;       // by global index (entry 0 unused)
  hxint base_[7] = {};
  hxint maxmat_ = 0;
  std::vector<hxint> mats_;                        // the materials present, increasing
  std::vector<std::int32_t> written_, unwritten_;  // global indices by material, then index
  std::vector<std::int32_t> wfirst_, ufirst_;      // where the material of each place starts, and the end
  mutable std::vector<Brick8> batch_;              // brick records batchfirst_ on
  mutable hxint batchfirst_ = 0;
};

}  // namespace hx
