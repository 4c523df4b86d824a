// The point masses of the merge phase: see pointwords.h.
#include "merge/pointwords.h"

#include <string>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/nodescratch.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/gather.h"
#include "merge/mergecmds.h"
#include "merge/tolerance.h"
#include "part/meshcounts.h"
#include "partphase/springcmds.h"

namespace hx {

namespace {

// Records count from 1, so record 1 begins at word 1. The array must already be long enough; both
// callers lengthen it first.
void putrecord(hxint array, hxint rec, hxint row, const Pmdata& pm) {
  const hxint b = pmasswords * (rec - 1);
  wasetint(array, b + 1, row);
  wasetreal(array, b + 2, pm.mass);
  for (int k = 0; k < 3; ++k) wasetreal(array, b + 3 + k, pm.inertia[k]);
  wasetreal(array, b + 6, pm.pdamp);
  wasetreal(array, b + 7, pm.cdamp);
  wasetint(array, b + 8, pm.mflags);
}

// The mass point's own number is its record number here, so defining it again overwrites the
// record.
void npm() {
  Npmdata d;
  hxint st = 0;
  readnpmdata(d, st);
  if (st != 0) return;
  const hxint p = d.node;
  // The length is tested first because record p may lie beyond the end of the array. A nonzero
  // first word, the node row, marks a record as defined.
  if (walen(wa::ptmass117) >= pmasswords * p && waint(wa::ptmass117, pmasswords * (p - 1) + 1) != 0)
    putmsgtext(" warning - mass point " + fmti(p, 8) +
               " was defined already - its old node stays in the mesh");
  hxint parts = parmget(parm::nparts);
  mrgaddnodes(&d.point[0], &d.point[1], &d.point[2], 1, d.flags, parts);
  // Lengthened only when too short, so a low number given after a high one does not cut off the
  // later records.
  if (walen(wa::ptmass117) < pmasswords * p) wasetlen(wa::ptmass117, pmasswords * p);
  nodeappend(d.point[0], d.point[1], d.point[2], d.flags);
  // Taken after the node was added, so n is the row of the new node, which the record keeps.
  const hxint n = mesh.nnode;
  putrecord(wa::ptmass117, p, n, d.pm);
  parmset(parm::nodesize, n);
  parmset(parm::nodepages, scrnodes.pages);
  // The new node takes its merged number as the mesh's others do.
  renumber();
}

void pm() {
  double r = 0.0;
  hxint v = 0;
  if (readreal(" node number:", r, v) != Status::ok) return;
  const hxint n = mesh.nnode;
  hxint row = 0;
  // The typed number is looked up among the merged numbers, and the first row carrying it wins. If
  // the table is shorter than the node count requires, the loop does not run and the number is
  // refused.
  for (hxint i = 1; i <= n && walen(wa::work7) >= nodecols * n; ++i)
    if (waint(wa::work7, nodecolpos(n, Nodecol::merged, i)) == v) {
      row = i;
      break;
    }
  if (v < 1 || row == 0) return inputerrtext(" error - illegal node number", 1);
  Pmdata d;
  hxint st = 0;
  readpmdata(d, st);
  if (st == 1) return;
  // Always one past the last record, so a second mass on the same node adds a record and leaves
  // the first in place.
  const hxint count = walen(wa::ptmass116) / pmasswords + 1;
  waensure(wa::ptmass116, pmasswords * count);
  putrecord(wa::ptmass116, count, row, d);
}

}  // namespace

void pointword(Wordview word) {
  if (wordis(word, "npm")) npm();
  else if (wordis(word, "pm")) pm();
}

}  // namespace hx
