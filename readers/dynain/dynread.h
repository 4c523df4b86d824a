// The dynain file reader of "readmesh" "dynain" (entry points in
// readers/frame/meshreaders.h): what it registers at start-up. The file's
// identifiers it keeps for the dynain deck are in work array readmesh: the
// counts of the nodes before the part, of its nodes, shells and solids,
// then the file identifier of every node up to the part's last (0 before
// the part), of its shells and of its solids in the order read.
#pragma once

namespace hx {

// The per-run reset of the reader's open file (registered at start-up by
// readers/hooks).
void dynreadreset();

}  // namespace hx
