// The refinement of the unified network: see refinenet.h.
#include "quadmesh/network/refinenet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "input/message.h"
#include "quadmesh/network/genfrag.h"
#include "quadmesh/network/netdump.h"
#include "quadmesh/network/netlink.h"
#include "quadmesh/network/nodescope.h"
#include "quadmesh/network/scopepick.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }
Vec3 pos(const Netnode& d) { return {d.x, d.y, d.z}; }

// A turning angle that marks a dangling end until the run reaches it.
constexpr double danglingmark = 1e31;

void clearjob(Subnetjob& job) { job.start = job.target = job.next = job.prev = -1; }

// The circuits of fragment 0, each its nodes in walk order.
std::vector<std::vector<Circnode>> circuitsof(Qmnet& net) {
  std::vector<std::vector<Circnode>> out;
  if (net.fragtab.empty() || net.fragtab[0] < 0) return out;
  walkstart(net, net.fragtab[0]);
  for (hxint n = -1;;) {
    const hxint code = walknext(net, n);
    if (code == walkend) break;
    if (code == walknewcircuit || out.empty()) out.emplace_back();
    Circnode c;
    c.node = n;
    out.back().push_back(c);
  }
  return out;
}

// Half the sum of the mean segment length (the closing one included) and
// the shortest one.
double circuitspacing(const Qmnet& net, const std::vector<Circnode>& r) {
  const hxint n = static_cast<hxint>(r.size());
  double sum = 0.0, shortest = 1e35;
  for (hxint k = 0; k < n; ++k) {
    const double l = norm(pos(net.node(r[at(k)].node)) - pos(net.node(r[at((k + 1) % n)].node)));
    sum += l;
    shortest = std::min(shortest, l);
  }
  return n > 0 ? 0.5 * (sum / double(n) + shortest) : 0.0;
}

hxint remaining(const std::vector<hxint>& cand) {
  return static_cast<hxint>(std::count_if(cand.begin(), cand.end(), [](hxint c) { return c >= 0; }));
}

}  // namespace

hxint backupconcave(const std::vector<Circnode>& r, hxint t, hxint count) {
  const hxint n = static_cast<hxint>(r.size());
  if (count == 1) return t;
  if (r[at(t)].alpha < -10.0 && r[at((t + 1) % n)].alpha > 60.0) return (t - 1 + n) % n;
  return t;
}

void refinesubnet(Qmnet& net, const Qmpsurf& s, hxint mode, std::vector<Circnode>& r, Subnetjob& job,
                  hxint& triesleft) {
  const hxint n = static_cast<hxint>(r.size());
  if (n < 3) return;
  const auto place = [&](hxint k) { return pos(net.node(r[at(k)].node)); };
  for (hxint k = 0; k < n; ++k) {
    const hxint t = (k + 1) % n, w = (k + 2) % n;
    if (r[at(k)].node == r[at(w)].node) {
      putmsgtext(("refinesubnet: Detected coincident trail and lead nodes at index " + std::to_string(t) + ".").c_str());
      r[at(t)].alpha = danglingmark;
    } else {
      std::array<Vec3, 3> frame{};
      std::array<double, 6> a{};
      nodeangles(s, place(k), place(t), place(w), frame, a);
      r[at(t)].alpha = a[0] - a[1];
      r[at(t)].bend = a[2] - a[3];
    }
  }
  // The limits in their stored, negative form: the turning angles of a
  // concave run are negative.
  const double maxconcav = qmlimits.concav, maxkink = qmlimits.kink;
  double sum = 0.0;
  hxint count = 0, state = 0;
  Vec3 sdir{};
  clearjob(job);
  // A backed-up run revisits a node: the scan is bounded by a few rounds.
  hxint steps = 0;
  for (hxint k = 0; k < n && steps < 4 * n; ++k, ++steps) {
    hxint t = (k + 1) % n, w = (k + 2) % n;
    const double a = r[at(t)].alpha;
    if (a > 1e30) {
      r[at(t)].alpha = -179.0;
      sum = 0.0;
      const Vec3 nrm = qmnetproj(s, place(t)), e = unit(place(t) - place(k));
      net.scoperef[0] = e.x, net.scoperef[1] = e.y, net.scoperef[2] = e.z;
      sdir = unit(cross(e, nrm));
      state = 2;
    } else if (mode == refinebends) {
      if (a >= 0.0) {
        if (a + sum >= 0.0) {
          sum = 0.0, count = 0;
        } else {
          sum += a;
          if (sum <= maxconcav) state = 1;
        }
      } else {
        sum += a;
        ++count;
        if (sum <= maxconcav) {
          const hxint tb = backupconcave(r, t, count);
          if (tb != t) t = tb, w = (t + 1) % n, k = (t - 1 + n) % n;
          state = 1;
        } else if (a <= maxkink) {
          sum = 0.0, count = 0, state = 1;
        }
      }
    } else if (net.node(r[at(t)].node).fragid == -1) {
      net.node(r[at(t)].node).fragid = -2;
      --net.netstatus;
      state = 1;
    }
    if (state == 0) continue;

    std::vector<hxint> cand = nnodescope(net, s, r, 0, r[at(t)].node, r[at(k)].node, r[at(w)].node);
    if (cand.empty()) {
      putmsgtext("refinesubnet: nnodescope didn't find any 'visable' target nodes");
      if (r[at(w)].alpha > 0.0) sum -= r[at(w)].alpha;
      continue;
    }
    Vec3 dir{};
    hxint pmode = pickrefine;
    if (state == 1) {
      std::array<Vec3, 3> frame{};
      std::array<double, 6> ang{};
      nodeangles(s, place(k), place(t), place(w), frame, ang);
      net.scoperef[0] = frame[0].x, net.scoperef[1] = frame[0].y, net.scoperef[2] = frame[0].z;
      dir = place(w) - place(k);
    } else {
      dir = sdir, pmode = pickrefineend;
    }
    bool found = false;
    while (remaining(cand) > 0 && triesleft > 0) {
      hxint i = -1;
      if (remaining(cand) == 1) {
        for (hxint c = 0; c < static_cast<hxint>(cand.size()); ++c)
          if (cand[at(c)] >= 0) i = c;
      } else {
        i = picknnscope(net, s, t, r, cand, dir, pmode, {});
      }
      if (i < 0 || cand[at(i)] < 0) break;
      const hxint X = cand[at(i)];
      for (hxint q = 0; q < n; ++q)
        if (r[at(q)].node == X) {
          job.parity = (std::abs(t - q) + 1) % 2;
          break;
        }
      job.start = r[at(t)].node, job.target = X, job.next = r[at(w)].node, job.prev = r[at(k)].node;
      // The fragment is tried with the parity and smoothing of this job.
      net.set.fragparity = job.parity;
      net.set.smoothmaxit = 50;
      genfrag(net, s, job.start, X, job.prev, job.next);
      if (net.netncoorsv != 0) {
        found = true;
        break;
      }
      --triesleft;
      cand[at(i)] = -1;
    }
    if (found) return;
    putmsgtext("refinesubnet: genfrag failed");
    clearjob(job);
    if (triesleft <= 0) return;
  }
}

bool refinenetwork(Qmnet& net, const Qmpsurf& s, hxint mode) {
  // Every pass splits at least one circuit; the passes are bounded by the
  // network's size all the same. A sound refinement lays about one fragment
  // a concave node: twice the circuits' nodes at the start, and ten more,
  // is more than a region that settles ever needs, so a refinement that is
  // still splitting then never would.
  const hxint maxpasses = static_cast<hxint>(net.nodes.size()) + 10;
  hxint allowed = -1, budget = 0;
  // The points the fragments may bring: each circuit's spacing follows
  // its shortest segment, so a refinement that keeps splitting next to its
  // own new fragments halves its spacing pass by pass and doubles their
  // points. Four times the network's nodes at the start, and two hundred,
  // is far more than a refinement that settles lays.
  const hxint pointcap = 4 * static_cast<hxint>(net.nodes.size()) + 200;
  hxint points = 0;
  // The fragments tried in vain: a circuit that admits a fragment has it
  // at its first try, while one that admits none has every later node of
  // its run tried against every candidate, pass after pass, each try a
  // smoothing of its own. Two a circuit at the start, and two, are more
  // than a refinement that settles ever spends; past them no further
  // fragment is tried, as when none is found, and the refinement ends with
  // the jobs it has laid.
  hxint tries = -1, triesleft = 0;
  for (hxint pass = 0; pass < maxpasses; ++pass) {
    std::vector<std::vector<Circnode>> circs = circuitsof(net);
    // A circuit that goes round a loop it has walked already, without
    // coming back to its start, repeats a few nodes hundreds of times:
    // its spacing collapses and every fragment tried from it is laid over
    // hundreds of points. No such circuit is a factor.
    if (net.walk.broken) {
      freescopepaths(net);
      putmsgtext("refinenetwork: a circuit of the network does not close");
      return false;
    }
    if (allowed < 0) {
      allowed = 10;
      for (const auto& c : circs) allowed += 2 * static_cast<hxint>(c.size());
      budget = allowed;
      tries = triesleft = 2 + 2 * static_cast<hxint>(circs.size());
    }
    std::vector<Subnetjob> jobs(circs.size());
    std::vector<double> spacing(circs.size());
    for (std::size_t c = 0; c < circs.size(); ++c) {
      spacing[c] = circuitspacing(net, circs[c]);
      net.set.fragspacing = spacing[c];
      if (triesleft <= 0) continue;
      refinesubnet(net, s, mode, circs[c], jobs[c], triesleft);
      if (triesleft <= 0) putmsgtext("refinenetwork: no fragment found in " + std::to_string(tries) + " tries");
    }
    bool repeat = false;
    for (std::size_t c = 0; c < circs.size(); ++c) {
      const Subnetjob& j = jobs[c];
      if (j.start < 0) continue;
      if (budget <= 0) {
        freescopepaths(net);
        putmsgtext("refinenetwork: the circuits are still being split after " +
                   std::to_string(allowed) + " fragments");
        return false;
      }
      net.set.fragspacing = spacing[c];
      net.set.fragparity = j.parity;
      net.set.smoothmaxit = 50;
      genfrag(net, s, j.start, j.target, j.prev, j.next);
      // A job whose fragment is not found again is not laid.
      if (net.netncoorsv == 0) continue;
      points += net.netncoorsv;
      if (points > pointcap) {
        freescopepaths(net);
        putmsgtext("refinenetwork: the fragments laid hold more than " + std::to_string(pointcap) + " points");
        return false;
      }
      layfrag(net, j.start, j.target);
      --budget;
      qmnetdump(net, netdumprefine, net.dumpsur);
      if (net.netstatus != 0 || mode == refinebends) repeat = true;
    }
    freescopepaths(net);
    if (!repeat) break;
  }
  return true;
}

}  // namespace hx
