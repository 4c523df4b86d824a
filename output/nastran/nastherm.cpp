// The NASTRAN temperature and initial-condition cards: see nastherm.h.
#include "output/nastran/nastherm.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "input/newparts.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"

namespace hx {

namespace {

constexpr hxint settemp = 73;  // nodal condition: a node's temperature in a set (word 2)

double real(hxint w) { return std::bit_cast<double>(w); }

// By set, ascending: the temperature of each output node, the last record
// of a node holding (the nodes' values left out where values is false).
std::map<hxint, std::vector<double>> tempsets(const Nasdeck& d, bool values) {
  const Mergedmesh& mesh = deckmesh();
  std::map<hxint, std::vector<double>> sets;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != settemp) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m < 1 || m > d.nout) continue;
    std::vector<double>& t = sets[rec[1]];
    if (!values) continue;
    if (t.empty()) t.assign(static_cast<std::size_t>(d.nout) + 1, unsetreal);
    t[static_cast<std::size_t>(m)] = real(rec[5]);
  }
  return sets;
}

}  // namespace

std::vector<hxint> nastempsets(const Nasdeck& d) {
  std::vector<hxint> out;
  if (newparts.tempflag == 0) return out;
  for (const auto& [s, t] : tempsets(d, false)) out.push_back(s);
  // The global temperature alone is set 1's.
  if (out.empty() && newparts.gtempgiven) out.push_back(1);
  return out;
}

void nastemp(const Nasdeck& d) {
  if (newparts.tempflag == 0) return;
  char line[80];
  const std::map<hxint, std::vector<double>> sets = tempsets(d, true);
  // The default temperature only where the model gives one: "temp" alone
  // sets the parts' temperature, which this deck does not hold.
  // A set's nodes of no temperature take the global one: a TEMPD of each
  // set (four SID and temperature pairs a card), of set 1 where none.
  // Where no "gtemp" gives it, 0.0 of a set that leaves a node without a
  // temperature (the value such a node takes, which the selected set must
  // give every grid), and none of a set that gives every node its own.
  std::vector<hxint> sids = nastempsets(d);
  if (!newparts.gtempgiven)
    std::erase_if(sids, [&](hxint s) {
      const auto at = sets.find(s);
      return at != sets.end() && std::find(at->second.begin() + 1, at->second.end(), unsetreal) == at->second.end();
    });
  for (std::size_t k = 0; k < sids.size(); k += 4) {
    std::memcpy(line, "TEMPD   ", 8);
    char* p = line + 8;
    for (std::size_t j = k; j < std::min(sids.size(), k + 4); ++j) {
      p = nasint(p, sids[j], 8, "the SID field", "the TEMPD cards");
      nasreal(p, 8, newparts.gtemp, "TEMPD");
      p += 8;
    }
    deckput(std::string_view(line, static_cast<std::size_t>(p - line)));
  }
  for (const auto& [s, t] : sets) {
    std::memcpy(line, "TEMP    ", 8);
    nasint(line + 8, s, 8, "the SID field", "the TEMP cards");
    char* p = line + 16;
    int pairs = 0;
    auto flush = [&] {
      if (pairs > 0) deckput(std::string_view(line, static_cast<std::size_t>(p - line)));
      p = line + 16;
      pairs = 0;
    };
    for (hxint j = 1; j <= d.nout; ++j) {
      const double v = t[static_cast<std::size_t>(j)];
      if (v == unsetreal) continue;
      p = nasint(p, j + idoffsets.nodes, 8);
      nasreal(p, 8, v, "TEMP");
      p += 8;
      if (++pairs == 3) flush();
    }
    flush();
  }
}

namespace {

// The initial velocity (27), displacement, rotational velocity and rotation.
constexpr hxint tickinds[4] = {27, nckind::initdisp, nckind::initrotvel, nckind::initrot};

// The SID that the initial conditions given no set are written with: a TIC
// card's SID is positive, and 0 would select nothing; the smallest that no
// set of them takes.
hxint ticzero(const Mergedmesh& mesh) {
  std::set<hxint> sets;
  hxint rec[10] = {};
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (std::find(std::begin(tickinds), std::end(tickinds), rec[Ncw::kind]) != std::end(tickinds)) sets.insert(rec[1]);
  }
  hxint z = 1;
  while (sets.count(z) != 0) ++z;
  return z;
}

}  // namespace

std::vector<hxint> nasticsets(const Mergedmesh& mesh) {
  std::set<hxint> sets;
  const hxint zero = ticzero(mesh);
  hxint rec[10] = {};
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (std::find(std::begin(tickinds), std::end(tickinds), rec[Ncw::kind]) == std::end(tickinds) || rec[1] < 0) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m >= 1 && m <= mesh.nodes.nmerged) sets.insert(rec[1] == 0 ? zero : rec[1]);
  }
  return {sets.begin(), sets.end()};
}

void nastic(const Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  const hxint zero = ticzero(mesh);
  struct Cond {
    hxint set, node;  // the set and the output node
    bool velocity;
    double v[3];
  };
  // The two passes: displacement and velocity kinds of the translations,
  // then of the rotations.
  static constexpr hxint kinds[2][2] = {{56, 27}, {58, 57}};
  std::vector<Cond> conds[2];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    for (int pass = 0; pass < 2; ++pass)
      for (int q = 0; q < 2; ++q)
        if (rec[Ncw::kind] == kinds[pass][q]) {
          const hxint m = mesh.nodes.merged(rec[Ncw::node]);
          if (m >= 1 && m <= d.nout && rec[1] >= 0)
            conds[pass].push_back({rec[1], m, q == 1, {real(rec[2]), real(rec[3]), real(rec[4])}});
        }
  }
  if (conds[0].empty() && conds[1].empty()) return;
  // By output node: the values of one set and component, zero outside the
  // nodes it touches (cleared again after its cards).
  std::vector<double> u0(static_cast<std::size_t>(d.nout) + 1), v0(u0.size());
  for (int pass = 0; pass < 2; ++pass) {
    std::set<hxint> sets;
    for (const Cond& c : conds[pass]) sets.insert(c.set);
    for (const hxint s : sets) {
      for (int comp = 0; comp < 3; ++comp) {
        bool any = false;
        for (const Cond& c : conds[pass]) any |= c.set == s && c.v[comp] != 0.0;
        if (!any) continue;
        std::vector<hxint> touched;
        for (const Cond& c : conds[pass]) {
          if (c.set != s || c.v[comp] == 0.0) continue;
          (c.velocity ? v0 : u0)[static_cast<std::size_t>(c.node)] = c.v[comp];
          touched.push_back(c.node);
        }
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (const hxint j : touched) {
          char line[80];
          std::memcpy(line, "TIC     ", 8);
          char* p = nasint(line + 8, s == 0 ? zero : s, 8, "the SID field", "the TIC cards");
          p = nasint(p, j + idoffsets.nodes, 8);
          p = nasint(p, comp + 1 + 3 * pass, 8);
          nasreal(p, 8, u0[static_cast<std::size_t>(j)], "TIC");
          nasreal(p + 8, 8, v0[static_cast<std::size_t>(j)], "TIC");
          std::memset(p + 16, ' ', 32);
          deckput(std::string_view(line, static_cast<std::size_t>(p + 48 - line)));
        }
        for (const hxint j : touched) u0[static_cast<std::size_t>(j)] = v0[static_cast<std::size_t>(j)] = 0.0;
      }
    }
  }
}

}  // namespace hx
