// The nodes a reader does not take with their elements (gmsh's face
// centres of its 18-node wedges and 14-node pyramids, read as the 15- and
// 13-node ones) are no part of the mesh unless something else in the file
// names them: by one rule for every reader (the NASTRAN and LS-DYNA
// readers), those nothing holds are left out of the part's nodes with
// their elements, the numbers of the others closing up.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

class Rdunheld {
 public:
  // An id the read passes over with its element.
  void unread(hxint id) { ids_.push_back(id); }
  bool any() const { return !ids_.empty(); }
  // The ids given, each once, before the holds.
  void close();
  // An id another element or entry of the file names (any id: those not
  // passed over are none of the table's).
  void hold(hxint id);
  // The ids passed over that nothing holds, sorted.
  std::vector<hxint> unheld() const;

 private:
  std::vector<hxint> ids_;
  std::vector<char> held_;
};

}  // namespace hx
