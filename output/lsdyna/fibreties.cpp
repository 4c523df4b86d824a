// The shell-to-solid fibre ties: see fibreties.h.
//
// The fibres are the 4-node face records of kind -35 (up to nine solid
// nodes in words 1-4 and 7-11, a 0 ending them; the group in word 6), the
// tied shell nodes the nodal conditions of kind 31 (the group in field 2).
// Groups are taken in the order of their first fibre. Within a group, fibres
// that share an end node are joined into one chain (of any length); each
// shell node of the group is tied to the nearest chain, in fibre order when
// two are as near.
#include "output/lsdyna/fibreties.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "geometry/curves/polyproj.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/setcards.h"

namespace hx {

namespace {

constexpr hxint fibrekind = -35;  // face record: a fibre of solid nodes
constexpr hxint shellnode = 31;   // nodal condition: a shell node tied to a fibre group
constexpr int fibreslots[9] = {0, 1, 2, 3, 6, 7, 8, 9, 10};

struct Fibre {
  std::vector<hxint> nodes;  // merged numbers, through the thickness; empty once joined into another
  hxint into = 0;            // the fibre it was joined into (from 0, +1)
};

// The fibre that fibre f ended up in.
hxint resolve(const std::vector<Fibre>& fibres, hxint f) {
  for (hxint guard = 0; fibres[static_cast<std::size_t>(f)].into != 0 && guard <= static_cast<hxint>(fibres.size()); ++guard)
    f = fibres[static_cast<std::size_t>(f)].into - 1;
  return f;
}

// Joins fibre b into fibre a at their shared end; false when the two start
// the same way from it (they stay apart) or share no end.
bool join(std::vector<Fibre>& fibres, hxint ia, hxint ib, bool& matched) {
  std::vector<hxint>& a = fibres[static_cast<std::size_t>(ia)].nodes;
  std::vector<hxint>& b = fibres[static_cast<std::size_t>(ib)].nodes;
  matched = true;
  if (a.size() < 2 || b.size() < 2) {
    matched = false;
    return false;
  }
  std::vector<hxint> out;
  if (a.front() == b.front()) {
    if (a[1] == b[1]) return false;
    out.assign(b.rbegin(), b.rend() - 1);
    out.insert(out.end(), a.begin(), a.end());
  } else if (a.front() == b.back()) {
    if (a[1] == b[b.size() - 2]) return false;
    out.assign(b.begin(), b.end() - 1);
    out.insert(out.end(), a.begin(), a.end());
  } else if (a.back() == b.front()) {
    if (a[a.size() - 2] == b[1]) return false;
    out = a;
    out.insert(out.end(), b.begin() + 1, b.end());
  } else if (a.back() == b.back()) {
    if (a[a.size() - 2] == b[b.size() - 2]) return false;
    out = a;
    out.insert(out.end(), b.rbegin() + 1, b.rend());
  } else {
    matched = false;
    return false;
  }
  a = std::move(out);
  b.clear();
  fibres[static_cast<std::size_t>(ib)].into = ia + 1;
  return true;
}

void position(hxint m, double p[3]) {
  const Kwdeck& k = kwstate;
  const hxint j = m >= 1 && m < static_cast<hxint>(k.order.size()) ? k.order[static_cast<std::size_t>(m)] : 0;
  for (int a = 0; a < 3; ++a) p[a] = j > 0 ? kwcoord(j, a) : 0.0;
}

// The distance of point x from the segment p-q.
double segdist(const double x[3], const double p[3], const double q[3]) {
  double d[3], e[3], dd = 0.0, t = 0.0;
  for (int a = 0; a < 3; ++a) {
    d[a] = q[a] - p[a];
    e[a] = x[a] - p[a];
    dd += d[a] * d[a];
    t += d[a] * e[a];
  }
  t = dd > 0.0 ? std::clamp(t / dd, 0.0, 1.0) : 0.0;
  double s = 0.0;
  for (int a = 0; a < 3; ++a) s += (e[a] - t * d[a]) * (e[a] - t * d[a]);
  return std::sqrt(s);
}

}  // namespace

void fibreties() {
  const Mergedmesh& mesh = deckmesh();
  // The groups, in the order of their first fibre.
  std::vector<hxint> groups;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] == fibrekind && std::find(groups.begin(), groups.end(), f[5]) == groups.end())
      groups.push_back(f[5]);
  }
  std::vector<hxint> names;
  Warnlimit warned;
  hxint lost = 0;
  hxint rec[10];
  for (const hxint g : groups) {
    // 1. The fibres of the group and their two ends.
    std::vector<Fibre> fibres;
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f);
      if (f[Fc4w::mat] != fibrekind || f[5] != g) continue;
      Fibre fb;
      bool indeck = true;
      for (const int s : fibreslots) {
        if (f[s] == 0) break;
        const hxint m = mesh.nodes.merged(f[s]);
        indeck = indeck && m > 0;
        fb.nodes.push_back(m);
      }
      if (!indeck) {
        ++lost;
        fb.nodes.clear();
      }
      fibres.push_back(std::move(fb));
    }
    std::vector<std::pair<hxint, hxint>> ends;  // (end node, fibre)
    for (hxint q = 0; q < static_cast<hxint>(fibres.size()); ++q) {
      const std::vector<hxint>& nd = fibres[static_cast<std::size_t>(q)].nodes;
      if (nd.empty()) continue;
      ends.push_back({nd.front(), q});
      ends.push_back({nd.back(), q});
    }
    // 2, 3. Sorted by end node; fibres meeting at an end joined.
    std::stable_sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i + 1 < ends.size();) {
      if (ends[i].first != ends[i + 1].first) {
        ++i;
        continue;
      }
      const hxint a = resolve(fibres, ends[i].second), b = resolve(fibres, ends[i + 1].second);
      bool matched = false;
      const bool joined = a != b && join(fibres, a, b, matched);
      i += joined || !matched || a == b ? 2 : 1;
    }
    // 4. The shell nodes of the group, ascending, each once.
    std::vector<hxint> shells;
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      if (rec[Ncw::kind] != shellnode || rec[1] != g) continue;
      const hxint m = mesh.nodes.merged(rec[Ncw::node]);
      if (m > 0) shells.push_back(m);
      else ++lost;
    }
    std::sort(shells.begin(), shells.end());
    shells.erase(std::unique(shells.begin(), shells.end()), shells.end());
    for (const hxint k : shells) {
      // 5. The nearest fibre, its straightness and the tolerance.
      double x[3];
      position(k, x);
      hxint best = -1;
      double bestdist = 3.16e18;
      std::vector<double> pts;
      for (hxint q = 0; q < static_cast<hxint>(fibres.size()); ++q) {
        const std::vector<hxint>& nd = fibres[static_cast<std::size_t>(q)].nodes;
        if (nd.empty()) continue;
        pts.resize(3 * nd.size());
        for (std::size_t v = 0; v < nd.size(); ++v) position(nd[v], &pts[3 * v]);
        double px = x[0], py = x[1], pz = x[2], frac = 0.0, dist = 0.0;
        hxint seg = 0;
        projpolyline(px, py, pz, pts.data(), static_cast<hxint>(nd.size()), seg, frac, dist);
        if (dist < bestdist) {
          bestdist = dist;
          best = q;
        }
      }
      if (best < 0) continue;
      const std::vector<hxint>& nd = fibres[static_cast<std::size_t>(best)].nodes;
      double p[3], q[3], o[3];
      position(nd.front(), p);
      position(nd.back(), q);
      double deviation = 0.0;
      for (std::size_t v = 1; v + 1 < nd.size(); ++v) {
        position(nd[v], o);
        deviation = std::max(deviation, segdist(o, p, q));
      }
      double size = std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) + (q[2] - p[2]) * (q[2] - p[2]));
      for (int a = 0; a < 3; ++a) size = std::max({size, std::fabs(p[a]), std::fabs(q[a])});
      const double tol = 0.001 * size;
      // 6-8. The fibre's node set and the tie.
      if (names.empty()) names = nsetnumnames();
      ++output::kwstate.nodesets;
      const hxint s = nsetid(0, names);
      if (deviation > tol) warned.warn(s, "node sets of fibers", " warning - fiber formed in node set " + msgi(s, 4) + " not linear");
      if (bestdist > tol)
        warned.warn(s, "node sets of constrained shell nodes",
                    " warning - constrained shell node not on fiber for node set " + msgi(s, 4));
      setlistcard(0, s, "NODE", nullptr, 0);
      setlistcard(0, -1, "NODE", nd.data(), static_cast<hxint>(nd.size()));
      deckput("*CONSTRAINED_SHELL_TO_SOLID");
      Cardline().i(deckid(Idkind::node, k)).i(s).put();
    }
  }
  warned.close(" warning - there were " + msgi(warned.count(), 6) + " warnings for fibers");
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " fibres and shell nodes on nodes not in the deck are not tied");
  hxint alone = 0;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == shellnode && std::find(groups.begin(), groups.end(), rec[1]) == groups.end()) ++alone;
  }
  if (alone > 0) putmsgtext(" warning - " + msgi(alone, 8) + " shell nodes of groups without fibres are not tied");
}

}  // namespace hx
