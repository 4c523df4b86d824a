// The NEUTRAL file reader of "readmesh" "neutral" (entry points in
// readers/frame/meshreaders.h): what it registers at start-up.
#pragma once

namespace hx {

// The per-run reset of the reader's open file (registered at start-up by
// readers/hooks).
void neutreadreset();

}  // namespace hx
