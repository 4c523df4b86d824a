// The heap the flow writers take for their own tables beyond the view of
// the merged mesh: merged blocks of (n/2)^3 and n^3 cells (n 100 unless
// the argument says) written by each writer in turn, every allocation of
// the process counted by the replaced operator new; the peak of each write
// over what was held before it, and the bytes it grows by a node and its
// cell between the two sizes (the bar: 16 a node and 16 an element;
// FLUENT's face table has its own bar of 48 bytes a face, shown by
// bench/flowdeck_bench).
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/benchcheck.h"
#include "bench/heapcount.h"
#include "bench/benchmat.h"
#include "bench/deckwrite.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "output/ale3d/ale3d.h"
#include "output/cfd/cf3d.h"
#include "output/cfd/cfx5.h"
#include "output/cfd/fidap.h"
#include "output/cfd/gila.h"
#include "output/cfd/plot3d.h"
#include "output/cfd/starcd.h"
#include "output/cfd/univ.h"
#include "output/fluent/fluent.h"
#include "output/kiva/kiva3v.h"
#include "output/kiva/kiva4.h"
#include "output/mpact/mpact.h"
#include "output/mpact/mpacta.h"
#include "output/nekton/nekton.h"
#include "output/outfiles.h"
#include "output/surface/stl.h"
#include "partphase/build/brickmake.h"
#include "tests/support/meshfixture.h"

namespace {

struct Writer {
  const char* name;
  void (*fn)(const hx::Mergedmesh&, hx::Deck&);
  hx::Outcode code;
};
const Writer writers[] = {
    {"KIVA-3V", hx::wrtkiva3v, hx::Outcode::kiva3v},    {"KIVA-4", hx::wrtkiva4, hx::Outcode::kiva},
    {"UNIVERSAL", hx::wrtuniv, hx::Outcode::universal}, {"STAR-CD", hx::wrtstarcd, hx::Outcode::starcd},
    {"CFX-5", hx::wrtcfx5, hx::Outcode::cfx5},          {"FIDAP", hx::wrtfidap, hx::Outcode::fidap},
    {"CF3D", hx::wrtcf3d, hx::Outcode::cf3d},           {"PLOT3D", hx::wrtplot3d, hx::Outcode::plot3d},
    {"NEKTON", hx::wrtnek3d, hx::Outcode::nekton3d},    {"ALE3D", hx::wrtale3d, hx::Outcode::ale3d},
    {"STL", hx::wrtstl, hx::Outcode::stl4},             {"GILA", hx::wrtgila, hx::Outcode::gila},
    {"MPACT", hx::wrtmpact, hx::Outcode::mpact},        {"MPACTA", hx::wrtmpacta, hx::Outcode::mpacta},
    {"FLUENT", hx::wrtfluent, hx::Outcode::fluent},
};
constexpr std::size_t nwriters = std::size(writers);

// The peak heap of each writer's write of a block of n^3 cells over what
// was held before it, less that of a deck with nothing in it.
std::array<double, nwriters> measure(int n) {
  using namespace hx;
  hxtest::Meshfixture m;
  hxbench::elasticmaterial();
  m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
  gridcomment(1, n + 1, 1, n + 1, 1, n + 1);
  hxtest::Meshfixture::load();
  hxbench::tol(1e-6);
  mrgpicgather();
  const std::string base = hxbench::deckdir() + "/hx_bench_flowmem";
  setoutname(base, base);
  const std::string deck = base + ".deck";
  const auto peakof = [&](void (*fn)(const Mergedmesh&, Deck&)) {
    const std::size_t before = hxbench::heapheld.load();
    hxbench::heappeak = before;
    hxbench::writedeck(deck.c_str(), fn, hxbench::Deckfile::asprogram);
    return static_cast<double>(hxbench::heappeak.load() - before);
  };
  const double floor = peakof([](const Mergedmesh&, Deck&) {});
  std::array<double, nwriters> out{};
  for (std::size_t w = 0; w < nwriters; ++w) {
    parmset(parm::outcode, writers[w].code);
    out[w] = peakof(writers[w].fn) - floor;
  }
  // The deck and the files the writers name from the output name or put
  // in its folder.
  std::remove(deck.c_str());
  for (const char* suffix : {".stl", ".vrt", ".cel", ".bnd", ".fe", ".geo", ".dat"}) std::remove((base + suffix).c_str());
  std::remove((hxbench::deckdir() + "/kiva4grid").c_str());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  // One work thread: the writers that make their records in chunks hold
  // two chunks a thread, memory set by the threads and not by the mesh,
  // which would otherwise grow between the sizes with the threads a larger
  // mesh gets.
  hx::setworkthreads(1);
  // Two sizes, so that what a writer holds whatever the mesh (a page of
  // the record files, a table of the materials) is told from what grows
  // with it.
  const int n = argc > 1 ? std::clamp(std::atoi(argv[1]), 4, 300) : 100;
  const int h = n / 2;
  const auto small = measure(h), big = measure(n);
  const double nodes = std::pow(n + 1.0, 3), grown = nodes - std::pow(h + 1.0, 3);
  for (std::size_t w = 0; w < nwriters; ++w) {
    const double slope = (big[w] - small[w]) / grown;
    const bool fluent = writers[w].code == hx::Outcode::fluent;
    std::printf("block %d^3, %s: %.1f MB beyond the view at the peak; %.1f bytes more a node and its cell from"
                " %d^3 to %d^3 (the bar 32%s)%s\n",
                n, writers[w].name, big[w] / 1e6, slope, h, n, fluent ? ", FLUENT's 48 a face" : "",
                !fluent && slope > 32.0 ? "  ** over the bar" : "");
  }
  return hxbench::answerstatus();
}
