// The joining of the factor meshes into one: see factjoin.h.
#include "quadmesh/factors/factjoin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

hxint findroot(std::vector<hxint>& up, hxint a) {
  while (up[at(a)] != a) {
    up[at(a)] = up[at(up[at(a)])];
    a = up[at(a)];
  }
  return a;
}

struct Poshash {
  std::size_t operator()(const std::array<std::uint64_t, 3>& k) const {
    std::uint64_t h = k[0] * 0x9e3779b97f4a7c15u;
    h ^= k[1] + 0x7f4a7c159e3779b9u + (h << 6) + (h >> 2);
    h ^= k[2] + 0x94d049bb133111ebu + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

void unite(std::vector<hxint>& up, hxint a, hxint b) {
  a = findroot(up, a), b = findroot(up, b);
  if (a != b) up[at(std::max(a, b))] = std::min(a, b);
}

}  // namespace

Qmjoined qmjoinfactors(std::deque<Qmfactormesh>& factors, const std::deque<Qmnetedge>& sides,
                       std::vector<Qmmeshnode*>* owners) {
  Qmjoined m;
  if (owners != nullptr) owners->clear();
  // Every boundary point of every factor, factor by factor, one class each
  // to begin with.
  std::vector<hxint> first(factors.size() + 1, 0);
  for (std::size_t k = 0; k < factors.size(); ++k)
    first[k + 1] = first[k] + static_cast<hxint>(factors[k].f.bnd.size());
  std::vector<hxint> up(at(first.back()));
  std::iota(up.begin(), up.end(), hxint{0});
  const auto point = [&](hxint f, hxint i) {
    const hxint n = static_cast<hxint>(factors[at(f)].f.bnd.size());
    return first[at(f)] + pmod(i, n);
  };
  const auto known = [&](hxint f, hxint r) {
    return f >= 0 && at(f) < factors.size() && r >= 0 && at(r) < factors[at(f)].f.bnd.size();
  };
  for (const Qmnetedge& e : sides) {
    if (!known(e.factor1, e.rec1) || !known(e.factor2, e.rec2)) continue;
    unite(up, point(e.factor1, e.rec1), point(e.factor2, e.rec2 + 1));
    unite(up, point(e.factor1, e.rec1 + 1), point(e.factor2, e.rec2));
  }
  // A network node hands the same position to every factor it bounds: the
  // points at one place are one node also where no side record ties them
  // (the one-way sides of a hole curve, a side left out of the records).
  {
    std::unordered_map<std::array<std::uint64_t, 3>, hxint, Poshash> at;
    at.reserve(up.size());
    for (std::size_t k = 0; k < factors.size(); ++k)
      for (std::size_t i = 0; i < factors[k].f.bnd.size(); ++i) {
        const Vec3& p = factors[k].f.bnd[i].start;
        const std::array<std::uint64_t, 3> key{std::bit_cast<std::uint64_t>(p.x + 0.0),
                                               std::bit_cast<std::uint64_t>(p.y + 0.0),
                                               std::bit_cast<std::uint64_t>(p.z + 0.0)};
        const auto [it, fresh] = at.try_emplace(key, first[k] + static_cast<hxint>(i));
        if (!fresh) unite(up, it->second, first[k] + static_cast<hxint>(i));
      }
  }
  std::unordered_map<const Qmmeshnode*, hxint> num;
  std::vector<hxint> classnode(up.size(), -1);
  const auto addnode = [&](const Vec3& p, const Vec3& n, bool fixed, Qmmeshnode* owner) {
    m.p.push_back(p), m.n.push_back(n), m.fixed.push_back(fixed ? 1 : 0);
    if (owners != nullptr) owners->push_back(owner);
    return m.size() - 1;
  };
  for (std::size_t k = 0; k < factors.size(); ++k) {
    std::vector<Qmfnode>& bnd = factors[k].f.bnd;
    for (std::size_t i = 0; i < bnd.size(); ++i) {
      const hxint c = findroot(up, first[k] + static_cast<hxint>(i));
      Qmmeshnode* mn = bnd[i].mesh1;
      if (classnode[at(c)] < 0) {
        const Vec3 n = mn != nullptr ? mn->n : Vec3{};
        classnode[at(c)] = addnode(bnd[i].start, n, (bnd[i].nodeflags & 1) != 0, mn);
      } else if (mn != nullptr && norm2(m.n[at(classnode[at(c)])]) == 0.0) {
        m.n[at(classnode[at(c)])] = mn->n;
      }
      if (mn != nullptr) num[mn] = classnode[at(c)];
    }
  }
  // The cells, each a quadrilateral of its corners; an interior node is
  // numbered where the first cell meets it.
  for (std::size_t f = 0; f < factors.size(); ++f) {
    Qmfactormesh& fm = factors[f];
    const auto take = [&](const Qmcell& c) {
      std::array<hxint, 4> q{};
      for (int k = 0; k < 4; ++k) {
        Qmmeshnode* mn = c.corner[k];
        if (mn == nullptr) return;  // a cell no walk reached
        auto [it, fresh] = num.try_emplace(mn, hxint{-1});
        if (fresh) it->second = addnode(mn->p, mn->n, mn->fixed(), mn);
        q[at(k)] = it->second;
      }
      m.quads.push_back(q);
      m.quadfactor.push_back(static_cast<hxint>(f));
    };
    for (const Qmcell& c : fm.f.cells) take(c);
    for (const Qmcell& c : fm.f.cutcells) take(c);
  }
  qmfixbndnodes(m);
  return m;
}

void qmnodequads(const Qmjoined& m, std::vector<hxint>& start, std::vector<hxint>& inc) {
  const hxint nn = m.size();
  start.assign(at(nn) + 1, 0);
  for (const auto& q : m.quads)
    for (const hxint v : q) ++start[at(v) + 1];
  for (hxint k = 0; k < nn; ++k) start[at(k) + 1] += start[at(k)];
  inc.resize(at(start[at(nn)]));
  std::vector<hxint> fill(start.begin(), start.end() - 1);
  for (std::size_t q = 0; q < m.quads.size(); ++q)
    for (const hxint v : m.quads[q]) inc[at(fill[at(v)]++)] = static_cast<hxint>(q);
}

void qmfixbndnodes(Qmjoined& m) {
  // Edges keyed by their two node numbers, the lower in the high half.
  std::unordered_map<std::uint64_t, hxint> uses;
  uses.reserve(2 * m.quads.size() + 4);
  for (const auto& q : m.quads)
    for (std::size_t k = 0; k < 4; ++k) {
      const hxint a = q[k], b = q[(k + 1) % 4];
      if (a == b) {
        for (const hxint v : q) m.fixed[at(v)] = 1;
        continue;
      }
      ++uses[static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint64_t>(std::max(a, b))];
    }
  for (const auto& [e, count] : uses)
    if (count == 1) m.fixed[e >> 32] = m.fixed[e & 0xffffffffu] = 1;
}

}  // namespace hx
