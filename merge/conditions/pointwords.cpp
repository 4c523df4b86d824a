// The point masses of the merge phase: see pointwords.h.
#include "merge/conditions/pointwords.h"

#include <string>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "core/nodescratch.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/tolerance.h"
#include "part/meshcounts.h"
#include "partphase/commands/springcmds.h"

namespace hx {

namespace {

// The caller sizes the array first, as nothing here grows it. Records and words both count from 1,
// so at 8 words a record, record 3 fills words 17 to 24.
void putrecord(hxint array, hxint rec, hxint row, const Pmdata& pm) {
  const hxint b = pmasswords * (rec - 1);
  wasetint(array, b + 1, row);
  wasetreal(array, b + 2, pm.mass);
  for (int k = 0; k < 3; ++k) wasetreal(array, b + 3 + k, pm.inertia[k]);
  wasetreal(array, b + 6, pm.pdamp);
  wasetreal(array, b + 7, pm.cdamp);
  wasetint(array, b + 8, pm.mflags);
}

void npm() {
  Npmdata d;
  hxint st = 0;
  readnpmdata(d, st);
  if (st != 0) return;
  const hxint p = d.node;
  // The length is tested first, so the row word is read only for a record the table already
  // reaches. A repeated number is only warned about: its record is overwritten below with the row
  // of a second new node.
  if (walen(wa::ptmass117) >= pmasswords * p && waint(wa::ptmass117, pmasswords * (p - 1) + 1) != 0)
    putmsgtext(" warning - mass point " + fmti(p, 8) +
               " was defined already - its old node stays in the mesh");
  // The table only ever grows here, since a number below the largest one must not cut off the
  // records after it.
  if (walen(wa::ptmass117) < pmasswords * p) wasetlen(wa::ptmass117, pmasswords * p);
  putrecord(wa::ptmass117, p, freenodeadd(d.point[0], d.point[1], d.point[2], d.flags), d.pm);
  // The new node takes its merged number as the mesh's others do.
  renumber();
}

void pm() {
  double r = 0.0;
  hxint v = 0;
  if (readreal(" node number:", r, v) != Status::ok) return;
  const hxint n = mesh.nnode;
  hxint row = 0;
  // Until work7 holds the full node table the loop does not run, so row stays 0 and the number is
  // refused. Among rows sharing a merged number the first is taken.
  for (hxint i = 1; i <= n && walen(wa::work7) >= nodecols * n; ++i)
    if (waint(wa::work7, nodecolpos(n, Nodecol::merged, i)) == v) {
      row = i;
      break;
    }
  // The test of v stands beside the row test because a row whose merged number is 0 would match an
  // input of 0.
  if (v < 1 || row == 0) return inputerrtext(" error - illegal node number", 1);
  Pmdata d;
  hxint st = 0;
  readpmdata(d, st);
  if (st == 1) return;
  // Records are appended without looking for the node, so naming it twice gives two records. With
  // 16 words held, the new one is record 3.
  const hxint count = walen(wa::ptmass116) / pmasswords + 1;
  waensure(wa::ptmass116, pmasswords * count);
  putrecord(wa::ptmass116, count, row, d);
}

// "pminfo": the point masses of both tables, each with its merged node
// number, mass, inertias, damping and freedom flags.
void pminfo() {
  const hxint N = mesh.nnode;
  // Gives 0 instead of reading outside the node table when the row is out of range or the table is
  // not filled.
  const auto number = [&](hxint row) {
    return row >= 1 && row <= N && walen(wa::work7) >= nodecols * N ? waint(wa::work7, nodecolpos(N, Nodecol::merged, row)) : 0;
  };
  const auto f = [](double v) { return fmtf(v, 10, 3); };
  bool any = false;
  for (const hxint array : {wa::ptmass116, wa::ptmass117}) {
    const hxint count = walen(array) / pmasswords;
    bool headed = false;
    for (hxint r = 1; r <= count; ++r) {
      const hxint b = pmasswords * (r - 1);
      const hxint row = waint(array, b + 1);
      // Numbers chosen by the user can leave gaps in ptmass117, and a record without a row is
      // passed over.
      if (row <= 0) continue;
      // The heading waits for the first used record, so a table without one prints nothing.
      if (!headed) {
        putmsgtext(array == wa::ptmass116 ? " STRUCTURED POINT MASSES TABLE" : " UNSTRUCTURED POINT MASSES TABLE");
        headed = true;
      }
      any = true;
      const std::string head = array == wa::ptmass116 ? "  node=" + fmti(number(row), 8)
                                                     : "  number=" + fmti(r, 4) + " node=" + fmti(number(row), 8);
      putmsgtext(head + ", mass=" + f(wareal(array, b + 2)));
      putmsgtext("   xxi=" + f(wareal(array, b + 3)) + ", yyi=" + f(wareal(array, b + 4)) + ", zzi=" +
                 f(wareal(array, b + 5)));
      putmsgtext("   proportional damping=" + f(wareal(array, b + 6)) + ", critical damping=" +
                 f(wareal(array, b + 7)));
      hxint flags[6];
      // One octal digit a flag, lowest first: a packed 9 is 1 + 8 and prints dx=1, dy=1 and the
      // rest 0.
      octunpack6(flags, waint(array, b + 8));
      static constexpr const char* names[6] = {"   dx=", ", dy=", ", dz=", ", rx=", ", ry=", ", rz="};
      std::string line;
      for (int k = 0; k < 6; ++k) line.append(names[k]).append(fmti(flags[k], 1));
      putmsgtext(line);
    }
  }
  if (!any) putmsgtext(" There are no Point Masses in the data base");
}

}  // namespace

hxint freenodeadd(double x, double y, double z, hxint code) {
  hxint parts = parmget(parm::nparts);
  mrgaddnodes(&x, &y, &z, 1, code, parts);
  nodeappend(x, y, z, code);
  // Taken after the append, so it is the new node's row.
  const hxint n = mesh.nnode;
  parmset(parm::nodesize, n);
  parmset(parm::nodepages, scrnodes.pages);
  return n;
}

// A word that matches none of the three does nothing.
void pointword(Wordview word) {
  if (wordis(word, "npm")) npm();
  else if (wordis(word, "pm")) pm();
  else if (wordis(word, "pminfo")) pminfo();
}

}  // namespace hx
