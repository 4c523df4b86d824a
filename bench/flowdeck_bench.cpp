// The flow and surface files of a merged block of 50^3, 100^3 and 150^3
// cells: the binary STL file, the FLUENT file and the UNIVERSAL file, each
// against the time that writing its own byte count takes with nothing to
// make (best of three each, every file opened as the program opens its
// files), and the FLUENT face matching against a plain loop that pairs the
// same faces with both their cells through a std::unordered_map keyed by
// the sorted corners; with the bytes the FLUENT face table takes a face.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "core/settings.h"
#include "core/units.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "output/cfd/univ.h"
#include "output/fluent/fluent.h"
#include "output/fluent/fluzones.h"
#include "output/outfiles.h"
#include "output/surface/stl.h"
#include "output/writers.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxbench::Deckfile;

double bytesalone(const std::string& name, const std::string& floor) {
  const auto bytes = static_cast<std::size_t>(hxbench::filesize(name.c_str()));
  const double t = hxbench::seconds([&] { hxbench::writebytes(floor.c_str(), bytes, 2048 * 80, Deckfile::asprogram); });
  std::remove(floor.c_str());
  return t;
}

struct Keyhash {
  std::size_t operator()(const std::array<std::int32_t, 4>& k) const {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::int32_t v : k) h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
    return h;
  }
};

}  // namespace

int main(int argc, char** argv) {
  hookinit();
  // The block sizes: 50, 100 and 150, or those of the arguments.
  std::vector<int> sizes = {50, 100, 150};
  if (argc > 1) sizes.clear();
  for (int k = 1; k < argc; ++k) sizes.push_back(std::clamp(std::atoi(argv[k]), 1, 400));
  const std::string dir = hxbench::deckdir();
  const std::string base = dir + "/hx_bench_flow";
  const std::string fluname = base + ".msh", univname = base + ".unv", stlname = base + ".stl",
                    floor = base + ".bytes";
  for (const int n : sizes) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
    hxtest::Meshfixture::load();
    hxbench::tol(1e-6);
    const long cells = long(n) * n * n;

    // The binary STL file, written through the writer's own file.
    setoutname(base, base);
    parmset(parm::outcode, Outcode::stl4);
    mrgpicgather();
    const double ts = hxbench::seconds([&] {
      Deck none(deckunit);
      wrtstl(mrgview(), none);
    });
    const double ss = hxbench::filesize(stlname.c_str());
    const long facets = long(12) * n * n;
    hxbench::check(ss == 84.0 + 50.0 * facets, "block %d^3: the STL file of %.0f bytes, not %ld facets", n, ss, facets);
    const double bs = bytesalone(stlname, floor);

    const double tf = hxbench::seconds([&] { hxbench::writedeck(fluname.c_str(), wrtfluent, Deckfile::asprogram); });
    const double bf = bytesalone(fluname, floor);
    const double tu = hxbench::seconds([&] { hxbench::writedeck(univname.c_str(), wrtuniv, Deckfile::asprogram); });
    const double bu = bytesalone(univname, floor);
    std::printf("block %d^3: binary STL %.3f s against its bytes alone %.3f s (%.1f MB): %.2fx; FLUENT %.3f s against"
                " %.3f s (%.1f MB): %.2fx; UNIVERSAL %.3f s against %.3f s (%.1f MB): %.2fx (the bar 1.3x)\n",
                n, ts, bs, ss / 1e6, ts / bs, tf, bf, hxbench::filesize(fluname.c_str()) / 1e6, tf / bf, tu, bu,
                hxbench::filesize(univname.c_str()) / 1e6, tu / bu);

    // The face matching: the writer's table against the plain loop.
    const Mergedmesh& mesh = mrgview();
    std::vector<std::int32_t> fidx(static_cast<std::size_t>(mesh.nodes.nmerged));
    for (std::size_t k = 0; k < fidx.size(); ++k) fidx[k] = static_cast<std::int32_t>(k + 1);
    std::vector<std::int32_t> cellidx(static_cast<std::size_t>(cells));
    for (std::size_t k = 0; k < cellidx.size(); ++k) cellidx[k] = static_cast<std::int32_t>(k + 1);
    std::size_t entries = 0, tablebytes = 0;
    const double tm = hxbench::seconds([&] {
      Flufaces faces(static_cast<std::size_t>(3 * cells + cells / 8 + 64));
      flubfaces(mesh, fidx, cellidx, faces);
      entries = faces.faces.size();
      tablebytes = faces.bytes();
    });
    std::size_t plain = 0, both = 0;
    const double tp = hxbench::seconds([&] {
      std::unordered_map<std::array<std::int32_t, 4>, std::array<std::int32_t, 2>, Keyhash> map;
      map.reserve(static_cast<std::size_t>(3 * cells + cells / 8 + 64));
      static constexpr int sides[6][4] = {{1, 2, 6, 5}, {3, 0, 4, 7}, {2, 3, 7, 6}, {0, 1, 5, 4}, {4, 5, 6, 7}, {3, 2, 1, 0}};
      std::int32_t cell = 0;
      mesh.forbricks8([&](hxint, const Brick8& b) {
        ++cell;
        std::int32_t c[8];
        for (int q = 0; q < 8; ++q) c[q] = static_cast<std::int32_t>(mesh.nodes.merged(b.nodes[q]));
        for (const auto& s : sides) {
          std::array<std::int32_t, 4> k = {c[s[0]], c[s[1]], c[s[2]], c[s[3]]};
          std::sort(k.begin(), k.end());
          auto [it, fresh] = map.try_emplace(k, std::array<std::int32_t, 2>{cell, 0});
          if (!fresh) it->second[1] = cell;
        }
      });
      plain = map.size();
      both = 0;
      for (const auto& [k, v] : map) both += v[1] != 0 ? 1 : 0;
    });
    hxbench::check(plain == entries, "block %d^3: the writer found %zu faces, the plain loop %zu", n, entries, plain);
    std::printf("block %d^3: face matching %.3f s against the plain loop %.3f s (%zu faces, %zu with two cells):"
                " %.2fx (the bar 2x); the face table %.1f bytes a face (the bar 48)\n",
                n, tm, tp, entries, both, tm / tp, static_cast<double>(tablebytes) / static_cast<double>(entries));
  }
  for (const std::string& f : {fluname, univname, stlname}) std::remove(f.c_str());
  return hxbench::answerstatus();
}
