// The LS-DYNA analysis settings: see dynaopts.h.
#include "analysis/options/dynaopts.h"

#include "core/numfield.h"

namespace hx {

namespace {

struct Blocks {
  Dynactl ctl;
  Dynaopt opt;
  Dynadb db;
  Blocks() {
    // The nodal force group pairs start unset.
    for (double& v : opt.nfgnsid) v = unsetreal;
    for (double& v : opt.nfgcid) v = unsetreal;
  }
};
Blocks blocks;

}  // namespace

const Dynactl& dynactl() { return blocks.ctl; }
const Dynaopt& dynaopt() { return blocks.opt; }
const Dynadb& dynadb() { return blocks.db; }
Dynactl& dynactlset() { return blocks.ctl; }
Dynaopt& dynaoptset() { return blocks.opt; }
Dynadb& dynadbset() { return blocks.db; }
void dynareset() { blocks = Blocks{}; }

}  // namespace hx
