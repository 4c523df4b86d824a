// The element measures the part phase asks of: see qualhooks.h.
#include "partphase/pictures/qualhooks.h"

namespace hx {

namespace {
// Holds the one table of kernels through which the quality code measures elements. setqualkernels
// replaces the table whole, and readers see the change through the const reference qualkernels.
// The table starts with null pointers, and the walk calls them without a test, so it must be
// filled before the first measure.
Qualkernels kernels;
}

const Qualkernels& qualkernels = kernels;

void setqualkernels(const Qualkernels& k) { kernels = k; }

// Each pointer of the table is handed over with its name; a kernel added to Qualkernels needs its
// own line here, or its absence goes unreported.
void qualkernelsmissing(Hooknames& m) {
  hookneed(m, "qualkernels.elpyramid", kernels.elpyramid);
  hookneed(m, "qualkernels.qelemnodes", kernels.qelemnodes);
  hookneed(m, "qualkernels.elcentre", kernels.elcentre);
  hookneed(m, "qualkernels.elnodelayout", kernels.elnodelayout);
  hookneed(m, "qualkernels.elgauss", kernels.elgauss);
  hookneed(m, "qualkernels.qelgauss", kernels.qelgauss);
  hookneed(m, "qualkernels.eljacobian", kernels.eljacobian);
  hookneed(m, "qualkernels.qeljacobian", kernels.qeljacobian);
  hookneed(m, "qualkernels.elminedge", kernels.elminedge);
  hookneed(m, "qualkernels.qminedge", kernels.qminedge);
  hookneed(m, "qualkernels.eledgeratio", kernels.eledgeratio);
  hookneed(m, "qualkernels.qedgeratio", kernels.qedgeratio);
  hookneed(m, "qualkernels.elfaceangles", kernels.elfaceangles);
  hookneed(m, "qualkernels.qelcornerang", kernels.qelcornerang);
  hookneed(m, "qualkernels.cornerdev", kernels.cornerdev);
  hookneed(m, "qualkernels.elfacewarp", kernels.elfacewarp);
  hookneed(m, "qualkernels.elorthog", kernels.elorthog);
  hookneed(m, "qualkernels.qshellwarp", kernels.qshellwarp);
  hookneed(m, "qualkernels.quadwarp", kernels.quadwarp);
  hookneed(m, "qualkernels.facedistinct", kernels.facedistinct);
  hookneed(m, "qualkernels.histlabels", kernels.histlabels);
}

}  // namespace hx
