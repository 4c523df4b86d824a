// The FLUENT file's two tables: the zone table (the node, cell and face
// zones with their identifiers, boundary types and names) and the face
// table (every distinct face of the cells once, with the cells on its two
// sides and its face zone), both built whole before the file's first line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

enum class Zonekind : int { node = 1, cell = 2, face = 3 };

struct Fluzone {
  hxint id = 0;
  Zonekind kind = Zonekind::node;
  hxint btype = 0;    // a face zone's boundary type
  std::string name;   // 8 characters
  // Set as the sections are made: the range of indices and the count, and
  // the element type (a cell zone's common shape code, a face zone's
  // corner count; 0 when mixed, -1 before the first member).
  hxint first = 1, last = 0, count = 0;
  hxint etype = -1;
};

struct Fluzones {
  std::vector<Fluzone> zones;
  std::unordered_map<hxint, std::size_t> byid;  // identifier to zone
  std::size_t defnodes = 0, definter = 0, defexter = 0;
  Fluzone* find(hxint id) {
    const auto it = byid.find(id);
    return it == byid.end() ? nullptr : &zones[it->second];
  }
  std::size_t add(Fluzone z);
  // The smallest positive identifier no zone has.
  hxint freeid() const;
};

// The FLUENT boundary types: the short name a nameless zone takes, the
// type name of the zone-name section and the comment of its face zone (an
// empty one for none); false for a type not among them.
struct Flubtype {
  hxint code;
  const char* shortname;
  const char* typname;
  const char* comment;
};
const Flubtype* flubtype(hxint code);

// The zone table of the mesh: the numbered node sets, the cell zones of
// the materials, the face zones of the FLUENT boundary faces, the named
// node sets and the three default zones. False after an error message for
// identifiers of conflicting meanings or an unknown boundary type.
[[nodiscard]] bool fluzones(const Mergedmesh& mesh, Fluzones& z);

// The canonical corners of a face in its own cyclic order (a triangle
// repeats its smallest corner last) and its flag: 0 when a cell whose
// outward order this is lies on the face's forward side, 1 on its reversed
// side. A face of fewer than three distinct corners has none: false.
bool flucanon(const std::int32_t in[4], std::int32_t out[4], int& flag);

// The face table: entries in the order the faces are first met.
struct Fluface {
  std::int32_t c[4];        // canonical corners (FLUENT node indices)
  std::int32_t fwd = 0;     // the cell on the forward side, 0 none
  std::int32_t rev = 0;     // the cell on the reversed side
  std::int32_t zone = -1;   // the face zone (its position in the table), -1 none yet
};
class Flufaces {
 public:
  explicit Flufaces(std::size_t expect) { faces.reserve(expect); }
  // Room for count[k] entries of the faces whose first canonical corner
  // is FLUENT node k + 1: each such face is then sought among those alone.
  // A face for which its node has no room left goes to a table of its own.
  void room(const std::vector<std::int32_t>& count);
  // The entry of the canonical corners, made when new.
  std::int32_t enter(const std::int32_t c[4]);
  // No face is entered after: the room of the search goes.
  void done();
  // The bytes the table holds.
  std::size_t bytes() const;
  std::vector<Fluface> faces;

 private:
  struct Keyhash {
    std::size_t operator()(const std::array<std::int32_t, 4>& k) const;
  };
  // The faces of node k: slots_[start_[k - 1]] up to slots_[start_[k]],
  // filled from the first (entry + 1, 0 free).
  std::vector<std::int64_t> start_;
  std::vector<std::int32_t> slots_;
  std::unordered_map<std::array<std::int32_t, 4>, std::int32_t, Keyhash> more_;
};

// The faces of the bricks of a positive material entered in the table:
// fidx the FLUENT index of each merged number (from 0), cellidx the cell
// index of each such brick in file order. A face of fewer than three
// distinct corners is no face.
void flubfaces(const Mergedmesh& mesh, const std::vector<std::int32_t>& fidx, const std::vector<std::int32_t>& cellidx,
               Flufaces& faces);

}  // namespace hx
