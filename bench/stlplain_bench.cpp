// The plain reading of a binary STL file that bench/stl-bench compares "sd
// 1 bstl" with: the whole file read in one call, every vertex looked up in
// a hash map of its three coordinates, the distinct vertices and the
// triangles' vertex numbers kept; the best of three runs in seconds, the
// triangle and vertex counts. The file is the first argument.
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

struct Key {
  std::array<std::uint32_t, 3> b;
  bool operator==(const Key& o) const { return b == o.b; }
};
struct Keyhash {
  std::size_t operator()(const Key& k) const {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint32_t v : k.b) h = (h ^ v) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

struct Result {
  std::size_t triangles = 0, vertices = 0;
};

Result readstl(const char* path) {
  Result r;
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return r;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    std::fclose(f);
    return r;
  }
  std::fclose(f);
  std::uint32_t n = 0;
  std::memcpy(&n, bytes.data() + 80, 4);
  std::unordered_map<Key, std::uint32_t, Keyhash> index;
  index.reserve(n);
  std::vector<double> xyz;
  xyz.reserve(3 * static_cast<std::size_t>(n));
  std::vector<std::uint32_t> tri(3 * static_cast<std::size_t>(n));
  for (std::uint32_t t = 0; t < n; ++t) {
    const unsigned char* p = bytes.data() + 84 + 50 * static_cast<std::size_t>(t) + 12;
    for (int k = 0; k < 3; ++k) {
      Key key;
      std::memcpy(key.b.data(), p + 12 * k, 12);
      const auto [it, added] = index.try_emplace(key, static_cast<std::uint32_t>(xyz.size() / 3));
      if (added)
        for (const std::uint32_t v : key.b) xyz.push_back(std::bit_cast<float>(v));
      tri[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(k)] = it->second;
    }
  }
  r.triangles = n;
  r.vertices = xyz.size() / 3;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_stlplain_bench file.stl\n");
    return 2;
  }
  double best = 1e300;
  Result r;
  for (int k = 0; k < 3; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    r = readstl(argv[1]);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s < best) best = s;
  }
  std::printf("%.3f %zu %zu\n", best, r.triangles, r.vertices);
  return r.triangles > 0 ? 0 : 1;
}
