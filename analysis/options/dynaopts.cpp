// The LS-DYNA analysis settings: see dynaopts.h.
#include "analysis/options/dynaopts.h"

#include "core/numfield.h"

namespace hx {

namespace {

struct Blocks {
  Dynactl ctl;
  Dynaopt opt;
  Dynadb db;
  Emisstab emiss;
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
const Emisstab& emisstab() { return blocks.emiss; }
Dynactl& dynactlset() { return blocks.ctl; }
Dynaopt& dynaoptset() { return blocks.opt; }
Dynadb& dynadbset() { return blocks.db; }
Emisstab& emisstabset() { return blocks.emiss; }
void dynareset() { blocks = Blocks{}; }

}  // namespace hx
