// The circuit walker: see walker.h.
#include "quadmesh/network/walker.h"

#include <algorithm>

namespace hx {

namespace {

void push(Qmnet& net, hxint n) {
  Walkstate& w = net.walk;
  if (static_cast<hxint>(w.stack.size()) >= w.cap) {
    w.cap = std::max<hxint>(2 * w.cap, 100);
    w.stack.reserve(static_cast<std::size_t>(w.cap));
  }
  w.stack.push_back(n);
  net.node(n).state = 1;
}

// The ring's connectors in list order.
void ringof(const Qmnet& net, hxint n, std::vector<hxint>& ring) {
  ring.clear();
  const hxint cap = net.nconns > 0 ? net.nconns : static_cast<hxint>(net.conns.size());
  for (hxint c = net.node(n).connectors; c >= 0 && static_cast<hxint>(ring.size()) <= cap; c = net.conn(c).next)
    ring.push_back(c);
}

}  // namespace

void walkstart(Qmnet& net, hxint node) {
  Walkstate& w = net.walk;
  if (w.cap == 0) {
    w.cap = 100;
    w.stack.clear();
    w.stack.reserve(100);
  }
  w.startnode = node;
  w.startconn = -1;
  for (hxint c = net.node(node).connectors; c >= 0; c = net.conn(c).next)
    if (net.conn(c).mark != -1) {
      w.startconn = c;
      break;
    }
  w.parity = w.startconn >= 0 ? net.conn(w.startconn).mark : 0;
  // A node with nothing to walk: the walk is empty.
  if (w.startconn < 0) w.startnode = -1;
  w.node = w.conn = -1;
  w.steps = w.circsteps = 0;
  w.broken = false;
}

hxint walknext(Qmnet& net, hxint& node) {
  Walkstate& w = net.walk;
  const hxint p = w.parity;
  std::vector<hxint> ring;
  // Each pass follows one connector or starts a circuit; a walk follows
  // each connector at most twice (once unwalked, once back), so this bounds
  // a network without a connector's reverse.
  const hxint bound = 4 * static_cast<hxint>(net.conns.size()) + 4;
  for (hxint pass = 0; pass < bound; ++pass) {
    if (w.startnode < 0 && w.node < 0) return walkend;
    // Marks that disagree (a broken network) could turn a walk in circles:
    // the whole walk follows each connector at most twice.
    if (++w.steps > bound) {
      w.node = w.startnode = w.startconn = -1;
      w.broken = true;
      return walkend;
    }
    if (w.node < 0) {
      w.node = w.startnode;
      w.conn = w.startconn;
      net.conn(w.conn).mark = 1 - p;
      node = w.node;
      w.circsteps = 0;
      return walknewcircuit;
    }
    const hxint m = w.node, n = net.conn(w.conn).cnode;
    ringof(net, n, ring);
    const auto b = std::find_if(ring.begin(), ring.end(), [&](hxint c) { return net.conn(c).cnode == m; });
    // No reverse connector: the network is broken.
    if (b == ring.end()) {
      w.broken = true;
      return walkend;
    }
    // A face of a sound network follows each connector at most once. Rings
    // whose order or marks disagree can send a circuit round a loop of
    // connectors it has walked already, which never comes back to its start.
    if (++w.circsteps > static_cast<hxint>(net.conns.size())) {
      w.node = w.startnode = w.startconn = -1;
      w.broken = true;
      return walkend;
    }
    const std::size_t k = static_cast<std::size_t>(b - ring.begin());
    hxint take = ring.front();
    for (std::size_t i = (k == 0 ? ring.size() : k); i-- > 1;)
      if (net.conn(ring[i]).mark == p) {
        take = ring[i];
        break;
      }
    w.node = n;
    w.conn = take;
    node = n;
    Netnode& nd = net.node(n);
    if (nd.nconnectors > 2 && nd.state == 0) push(net, n);
    if (net.conn(take).mark == p) {
      net.conn(take).mark = 1 - p;
    } else if (n == w.startnode) {
      if (nd.state == 0 && std::any_of(ring.begin(), ring.end(), [&](hxint c) { return net.conn(c).mark == p; }))
        push(net, n);
      w.node = w.startnode = w.startconn = -1;
      while (w.startconn < 0 && !w.stack.empty()) {
        const hxint t = w.stack.back();
        for (hxint c = net.node(t).connectors; c >= 0; c = net.conn(c).next)
          if (net.conn(c).mark == p) {
            w.startnode = t;
            w.startconn = c;
            break;
          }
        if (w.startconn < 0) {
          net.node(t).state = 0;
          w.stack.pop_back();
        }
      }
      continue;
    }
    if (nd.type == 1 && net.set.walkall == 0) continue;
    return walkcontinue;
  }
  w.node = w.startnode = w.startconn = -1;
  return walkend;
}

hxint walkparity(const Qmnet& net, hxint node) {
  for (hxint c = net.node(node).connectors; c >= 0; c = net.conn(c).next)
    if (net.conn(c).mark != -1) return net.conn(c).mark;
  return -1;
}

}  // namespace hx
