// What the part data model registers at start-up: see hooks.h.
#include "part/hooks.h"

#include "core/nodescratch.h"
#include "input/expreval.h"
#include "part/transnode.h"
#include "part/xfstack.h"

namespace hx {

void parthooks() {
  setnodeplacer(xfpageplace);
  setnodexyz(partnodexyz);
}

}  // namespace hx
