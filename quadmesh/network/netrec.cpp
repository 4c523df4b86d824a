// The fragment network's records, buffers and settings: see netrec.h.
#include "quadmesh/network/netrec.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/qmlimits.h"

namespace hx {

// Makes, resets and frees the records of a network. New nodes and side records are appended and
// named by index, so an index outlasts growth of the vectors while a reference may not. The three
// resets differ in reach: qmnetdefaults restores settings and empties working buffers but keeps
// nodes and connectors, netfree drops the network yet keeps its side records, and qmnetreset
// replaces the whole object.
hxint Segrid::cellindex(double u) const {
  if (gridwidth <= 0 || !(gridstep > 0.0)) return 0;
  const double f = std::floor((u + 1.001) / gridstep);
  if (!(f >= 0.0)) return 0;  // below the grid, or no number
  // The cap at 1e15 comes before the cast, since converting a double too large for the integer
  // type is undefined. With ten cells of 0.2002, u 0.1 falls in cell 5 and u 1.2 is clamped from
  // 10 to 9.
  return std::min(static_cast<hxint>(std::min(f, 1e15)), gridwidth - 1);
}

hxint netnewnode(Qmnet& net, const Netpoint& p, hxint fz, hxint type) {
  Netnode n;
  n.nodeid = net.nnetnodes++;
  n.x = p.x, n.y = p.y, n.z = p.z, n.u = p.u, n.v = p.v;
  n.fz = fz;
  n.type = type;
  net.nodes.push_back(n);
  return static_cast<hxint>(net.nodes.size()) - 1;
}

hxint netnewedge(Qmnet& net) {
  net.edges.emplace_back();
  return static_cast<hxint>(net.edges.size()) - 1;
}

void fraggrow(Qmnet& net, hxint n) {
  if (n <= net.fragcap) return;
  const auto k = static_cast<std::size_t>(n);
  net.fragbuf.resize(k);
  // Only the added flags start at 0; those below the old capacity keep their values.
  net.fragflag.resize(k, 0);
  net.netcoorsv.resize(k);
  net.fragcap = n;
}

void qmnetdefaults() {
  Qmnet& net = quadmesh::qmnet;
  net.netcurveno = 1;
  net.set = Fragsettings{};
  // The reset values mean empty: the next walk makes its stack anew, the
  // next set-up its buffers; nothing forgotten is kept allocated.
  net.walk = Walkstate{};
  // The capacity has to fall with the buffers, or fraggrow would take the emptied vectors for
  // large enough and return without sizing them.
  net.fragcap = 0;
  net.fragbuf = {};
  net.fragflag = {};
  net.netcoorsv = {};
  net.cornerangle = {};
  net.scopepaths = {};
  net.grid.gridsegfree = -1;
  quadmesh::qmlimits.resol = 1.0;
  quadmesh::qmlimits.fragres = 0.001;
}

double qmsnglcri(double value) {
  qmsetkinkraw(value);
  return value;
}

void netfree(Qmnet& net) {
  if (net.nnetnodes == 0 && net.nconns == 0) return;
  net.nodes = {};
  net.conns = {};
  net.fragtab = {};
  net.nnetnodes = net.nconns = 0;
  net.grid = Segrid{};
  net.circ = {};
  net.fragbuf = {};
  net.fragflag = {};
  net.netcoorsv = {};
  net.fragcount = net.fragcap = net.netncoorsv = 0;
  net.cornerangle = {};
  net.walk.stack.clear();
  net.walk.startnode = net.walk.startconn = net.walk.node = net.walk.conn = -1;
  // A later getnextfactor call that does not start a new run then returns an empty factor instead
  // of resuming at a freed node.
  net.factorresume = -1;
  net.netsurf = nullptr;
}

void qmnetedgesfree(Qmnet& net) { net.edges = {}; }

void printnetnode(const Qmnet& net, hxint n, std::FILE* out) {
  const Netnode& d = net.node(n);
  std::fprintf(out, " Netnode %lld nodeid %lld fragid %lld\n", static_cast<long long>(d.nodeid),
               static_cast<long long>(d.nodeid), static_cast<long long>(d.fragid));
  std::fprintf(out, "   x %f y %f z %f u %f v %f\n", d.x, d.y, d.z, d.u, d.v);
  std::fprintf(out, "   nconnectors %lld state %lld fz %lld type %lld freeflag %lld\n",
               static_cast<long long>(d.nconnectors), static_cast<long long>(d.state), static_cast<long long>(d.fz),
               static_cast<long long>(d.type), static_cast<long long>(d.freeflag));
  hxint c = d.connectors;
  // Stops at the count or at the end of the list, whichever comes first. cnode is an index, so the
  // far node's own nodeid is looked up.
  for (hxint k = 0; k < d.nconnectors && c >= 0; ++k, c = net.conn(c).next)
    std::fprintf(out, "     cnode %lld\n", static_cast<long long>(net.node(net.conn(c).cnode).nodeid));
}

void qmnetreset() { quadmesh::qmnet = Qmnet{}; }

}  // namespace hx
