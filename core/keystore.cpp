// The keyed integer store: see keystore.h. The entries are hashed by their
// key pair; the keys are ordered, (5, 7) and (7, 5) are different entries.
#include "core/keystore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hx {

namespace {

struct Keyhash {
  std::size_t operator()(const std::pair<hxint, hxint>& k) const {
    const auto a = static_cast<std::size_t>(k.first);
    const auto b = static_cast<std::size_t>(k.second);
    return a * 0x9E3779B97F4A7C15ULL ^ (b + 0x7F4A7C15ULL + (a << 6) + (a >> 2));
  }
};

std::unordered_map<std::pair<hxint, hxint>, std::vector<hxint>, Keyhash>& entries() {
  static std::unordered_map<std::pair<hxint, hxint>, std::vector<hxint>, Keyhash> map;
  return map;
}

// A kept position: the key and the three coordinates in steps of 1e-6.
using Poskey = std::array<hxint, 4>;
struct Poshash {
  std::size_t operator()(const Poskey& k) const {
    std::size_t h = 0;
    for (const hxint v : k)
      h = h * 0x9E3779B97F4A7C15ULL ^ (static_cast<std::size_t>(v) + 0x7F4A7C15ULL + (h << 6) + (h >> 2));
    return h;
  }
};

std::unordered_map<Poskey, hxint, Poshash>& positions() {
  static std::unordered_map<Poskey, hxint, Poshash> map;
  return map;
}

bool poskey(hxint key, const double f[3], Poskey& k) {
  k[0] = key;
  for (int d = 0; d < 3; ++d) {
    if (!std::isfinite(f[d]) || std::fabs(f[d]) > 1e12) return false;
    k[static_cast<std::size_t>(d + 1)] = static_cast<hxint>(std::llround(f[d] * 1e6));
  }
  return true;
}

}  // namespace

void keystore(hxint key1, hxint key2, hxint n, const hxint* values) {
  if (n <= 0) return;
  try {
    auto [it, made] = entries().try_emplace({key1, key2});
    if (made) it->second.assign(static_cast<std::size_t>(n), 0);
    const auto k = std::min<std::size_t>(static_cast<std::size_t>(n), it->second.size());
    std::copy(values, values + k, it->second.begin());
  } catch (const std::bad_alloc&) {
    // Nothing stored: a later fetch misses and the caller makes the nodes anew.
    entries().erase({key1, key2});
  }
}

void keystore(hxint key1, hxint key2, std::vector<hxint>&& values) {
  if (values.empty()) return;
  try {
    auto [it, made] = entries().try_emplace({key1, key2});
    if (made || it->second.size() == values.size()) {
      it->second = std::move(values);
      return;
    }
  } catch (const std::bad_alloc&) {
    entries().erase({key1, key2});
    return;
  }
  keystore(key1, key2, static_cast<hxint>(values.size()), values.data());
}

void keyreplace(hxint key1, hxint key2, hxint n, const hxint* values) {
  if (n <= 0) return;
  const auto it = entries().find({key1, key2});
  if (it != entries().end() && static_cast<hxint>(it->second.size()) != n) entries().erase(it);
  keystore(key1, key2, n, values);
}

void keyfetch(hxint key1, hxint key2, hxint n, hxint* values, hxint& status) {
  status = 1;
  const auto it = entries().find({key1, key2});
  if (it == entries().end() || static_cast<hxint>(it->second.size()) != n) return;
  std::copy(it->second.begin(), it->second.end(), values);
  status = 0;
}

hxint keycount(hxint key1, hxint key2) {
  const auto it = entries().find({key1, key2});
  return it == entries().end() ? -1 : static_cast<hxint>(it->second.size());
}

hxint keyposfind(hxint key, const double f[3]) {
  Poskey k;
  if (!poskey(key, f, k)) return 0;
  const auto it = positions().find(k);
  return it == positions().end() ? 0 : it->second;
}

void keyposkeep(hxint key, const double f[3], hxint node) {
  Poskey k;
  if (node <= 0 || !poskey(key, f, k)) return;
  try {
    positions()[k] = node;
  } catch (const std::bad_alloc&) {
    // Not kept: a later piece makes its own node there.
  }
}

void keyclear() {
  // Swapped out so that the memory is given back, not only the entries.
  std::unordered_map<std::pair<hxint, hxint>, std::vector<hxint>, Keyhash>().swap(entries());
  std::unordered_map<Poskey, hxint, Poshash>().swap(positions());
}

}  // namespace hx
