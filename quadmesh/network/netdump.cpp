// The network's circuits as a command file of curves: see netdump.h.

#include "quadmesh/network/netdump.h"

#include <cstdio>

#include "quadmesh/cut/psurfdump.h"
#include "quadmesh/network/walker.h"

namespace hx {

namespace {

// One line as printf makes it, appended to out.
template <class... A>
void line(std::string& out, const char* fmt, A... a) {
  char buf[160];
  const int n = std::snprintf(buf, sizeof buf, fmt, a...);
  if (n > 0) out.append(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
}

long long ll(hxint v) { return static_cast<long long>(v); }

// Every circuit of node's fragment as a closed curve numbered on from k
// (raised per circuit): the 3D positions, or the parameters at z = 0.
void curves(Qmnet& net, hxint node, hxint& k, bool plane, std::string& out) {
  const auto point = [&](const Netnode& nd) {
    if (plane) line(out, "%f %f 0.0\n", nd.u, nd.v);
    else line(out, "%f %f %f\n", nd.x, nd.y, nd.z);
  };
  hxint circuits = 0, first = -1, n = node;
  walkstart(net, node);
  for (hxint code = walknext(net, n); code != walkend; code = walknext(net, n)) {
    if (code == walknewcircuit) {
      if (circuits > 0) {
        point(net.node(first));
        out += ";;;\n";
      }
      ++circuits;
      line(out, "Curd %lld lp3\n", ll(k++));
      first = n;
    }
    point(net.node(n));
  }
  if (circuits > 0) {
    point(net.node(first));
    out += ";;;\n";
  }
}

}  // namespace

void writenetcurves(Qmnet& net, hxint node, std::string& out) {
  line(out, "c Starting curves for network %lld\n", ll(net.node(node).fragid));
  hxint k3 = net.netcurveno, k2 = net.netcurveno + 600;
  curves(net, node, k3, false, out);
  curves(net, node, k2, true, out);
  net.netcurveno = k3;
}

std::string qmnetdumptext(Qmnet& net) {
  std::string out;
  const hxint keep = net.set.walkall;
  net.set.walkall = 1;
  for (const hxint start : net.fragtab)
    if (start >= 0 && start < static_cast<hxint>(net.nodes.size())) writenetcurves(net, start, out);
  net.set.walkall = keep;
  line(out, "echo 3D Network Curves %lld to %lld showing\n", 1LL, ll(net.netcurveno - 1));
  line(out, "echo 2D Network Curves %lld to %lld not showing\n", 600LL, ll(net.netcurveno + 599));
  line(out, "dcds %lld:%lld;\n", 1LL, ll(net.netcurveno - 1));
  return out;
}

void qmnetdump(Qmnet& net, const char* stem, hxint& counter) {
  if (!qmdumpsactive()) return;
  ++counter;
  const std::string text = qmnetdumptext(net);
  (void)qmdumpwrite(std::string(stem) + std::to_string(counter), text);
}

}  // namespace hx
