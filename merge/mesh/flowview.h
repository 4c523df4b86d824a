// The part of the view of the merged mesh that the flow and surface-mesh
// writers read besides its nodes and element files (core/mergedflow.h):
// filled by the view's maker (mrgview) at every call.
#pragma once

#include "core/mergedflow.h"

namespace hx {

void flowview(Mergedflow& flow);

}  // namespace hx
