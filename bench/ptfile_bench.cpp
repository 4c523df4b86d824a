// The point-set editor's point files: a file of m points (10 % of them
// repeats of earlier ones) loaded into the point set (the lines counted,
// read, the coincident points merged) against a plain loop in the same run
// that reads the lines with std::from_chars and merges the points through
// a std::unordered_map of their coordinates. Both keep the same number of
// points. m = 10^6 by default, or m from the command line.
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/listtools/ptset.h"

namespace {

using hx::hxint;

struct Key {
  double x, y, z;
  bool operator==(const Key&) const = default;
};
struct Keyhash {
  std::size_t operator()(const Key& k) const {
    const std::hash<double> h;
    return h(k.x) ^ (h(k.y) * 31) ^ (h(k.z) * 1009);
  }
};

// The plain loop: each line's three numbers by std::from_chars, a point
// kept unless its coordinates were met before.
hxint plain(const std::string& path) {
  std::ifstream f(path);
  std::string line;
  std::unordered_map<Key, hxint, Keyhash> seen;
  std::vector<Key> kept;
  while (std::getline(f, line)) {
    double v[3] = {0, 0, 0};
    const char* p = line.data();
    const char* e = p + line.size();
    for (double& c : v) {
      while (p < e && *p == ' ') ++p;
      const auto r = std::from_chars(p, e, c);
      p = r.ptr;
    }
    const Key k{v[0], v[1], v[2]};
    if (seen.emplace(k, static_cast<hxint>(kept.size())).second) kept.push_back(k);
  }
  return static_cast<hxint>(kept.size());
}

}  // namespace

int main(int argc, char** argv) {
  const hxint m = argc > 1 ? std::atoll(argv[1]) : 1000000;
  if (!hx::wainit(40 * m + 1'000'000)) return 1;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hxptfile." + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "points.pts").string();
  std::mt19937_64 rng(2024);
  std::uniform_real_distribution<double> uni(-100.0, 100.0);
  std::vector<std::array<double, 3>> pts;
  {
    std::ofstream f(path);
    for (hxint k = 0; k < m; ++k) {
      if (k > 0 && k % 10 == 0) pts.push_back(pts[static_cast<std::size_t>(rng() % pts.size())]);
      else pts.push_back({uni(rng), uni(rng), uni(rng)});
      const auto& p = pts.back();
      f << hx::ptedfileline(p[0], p[1], p[2], 0) << "\n";
    }
  }
  hxint ours = 0, ref = 0;
  const double tours = hxbench::seconds([&] {
    hx::waensure(hx::wa::surffit, 0);
    ours = hx::ptedload(path);
  });
  const double tplain = hxbench::seconds([&] { ref = plain(path); });
  std::filesystem::remove_all(dir);
  hxbench::check(ours == ref, "the point set keeps %lld points, the plain loop %lld", static_cast<long long>(ours),
                 static_cast<long long>(ref));
  hxbench::check(ours == hx::ptedcount(), "the set holds %lld points", static_cast<long long>(hx::ptedcount()));
  std::printf("Point file of %lld points, 10 %% repeated, read and merged\n", static_cast<long long>(m));
  std::printf("  ptedload          %8.4f s  (%6.1f ns a point)\n", tours, 1e9 * tours / static_cast<double>(m));
  std::printf("  from_chars + map  %8.4f s  (%6.1f ns a point)\n", tplain, 1e9 * tplain / static_cast<double>(m));
  std::printf("  ratio             %8.2f  (bar: at most 3)\n", tours / tplain);
  std::printf("  points kept       %lld\n", static_cast<long long>(ours));
  return hxbench::answerstatus();
}
