// The transaction of a part read from a foreign file: everything the model
// holds when the dispatcher opens the part, remembered, so that a failed
// OPEN or READ leaves the model as it was: the mesh counts, the records of
// every scratch file, the nodes, the materials and the readers' run-long
// state.
#pragma once

#include <vector>

#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "readers/frame/readstate.h"

namespace hx {

class Readcheckpoint {
 public:
  Readcheckpoint();
  // The model back as it stood when the checkpoint was taken.
  void rollback();

 private:
  Meshcounts mesh_;
  Scrmark records_;
  Nodemark nodes_;
  hxint maxmat_ = 0;
  std::vector<hxint> headers_, params_;  // the material records' words
  Rdrunstate run_;
};

}  // namespace hx
