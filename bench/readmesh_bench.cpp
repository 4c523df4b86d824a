// "readmesh" of a block of n^3 hexahedra written by other programs: the
// NASTRAN bulk data of python3-meshio (small fields, from gmsh's mesh) and
// the LS-DYNA keyword deck of gmsh, each read by hx against the bytes'
// floor in the same run: the same file read line by line with every field
// converted by std::from_chars and nothing made. Beside them gmsh's own
// read of the NASTRAN file (gmsh reads no keyword deck). Each hx read runs
// in a child process of its own (best of three), whose peak memory above
// its start is the read's own: per line of the file, and per node and
// element. The counts read are checked.
//
//   bench_readmesh_bench [n ...]      (default 50 100 150)
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "core/types.h"
#include "main/hooks.h"
#include "part/meshcounts.h"

namespace {

using hx::hxint;

bool sh(const std::string& cmd) { return std::system(cmd.c_str()) == 0; }

// The block of n^3 hexahedra: gmsh's mesh, its keyword deck, meshio's
// NASTRAN deck of the same mesh.
bool writefiles(int n, const std::string& base) {
  const std::string geo = base + ".geo";
  FILE* f = std::fopen(geo.c_str(), "w");
  if (f == nullptr) return false;
  std::fprintf(f,
               "Point(1)={0,0,0,1};\nExtrude{1,0,0}{Point{1};Layers{%d};}\n"
               "Extrude{0,1,0}{Line{1};Layers{%d};Recombine;}\n"
               "Extrude{0,0,1}{Surface{5};Layers{%d};Recombine;}\nPhysical Volume(1)={1};\n",
               n, n, n);
  std::fclose(f);
  return sh("gmsh -3 '" + geo + "' -format msh22 -o '" + base + ".msh' > /dev/null 2>&1") &&
         sh("gmsh -3 '" + geo + "' -format key -o '" + base + ".k' > /dev/null 2>&1") &&
         sh("/usr/bin/python3 -c \"import meshio; m = meshio.read('" + base +
            ".msh'); m = meshio.Mesh(m.points, [c for c in m.cells if c.type == 'hexahedron']); "
            "meshio.write('" + base + ".nas', m, file_format='nastran', point_format='fixed-small')\"");
}

// The lines of a file, read a megabyte at a time: f(line) for each.
template <class F>
void eachline(const std::string& name, F f) {
  FILE* in = std::fopen(name.c_str(), "rb");
  if (in == nullptr) return;
  std::vector<char> buf(1 << 20);
  std::string carry;
  for (;;) {
    const std::size_t got = std::fread(buf.data(), 1, buf.size(), in);
    if (got == 0) break;
    const char* p = buf.data();
    const char* end = p + got;
    while (p < end) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (nl == nullptr) {
        carry.append(p, end);
        break;
      }
      if (!carry.empty()) {
        carry.append(p, nl);
        f(std::string_view(carry));
        carry.clear();
      } else {
        f(std::string_view(p, static_cast<std::size_t>(nl - p)));
      }
      p = nl + 1;
    }
  }
  if (!carry.empty()) f(std::string_view(carry));
  std::fclose(in);
}

// One field's number: an integer, else a real; its value added to sum.
void convert(std::string_view t, double& sum, long& fields) {
  std::size_t a = 0, b = t.size();
  while (a < b && t[a] == ' ') ++a;
  while (b > a && t[b - 1] == ' ') --b;
  if (a == b) return;
  const char* s = t.data() + a;
  const char* e = t.data() + b;
  long long i = 0;
  const auto ri = std::from_chars(s, e, i);
  if (ri.ec == std::errc() && ri.ptr == e) {
    sum += static_cast<double>(i);
  } else {
    double d = 0.0;
    (void)std::from_chars(s, e, d);
    sum += d;
  }
  ++fields;
}

// The floor of the NASTRAN file: its small fields 2 to 9.
double nasfloor(const std::string& name, long& fields) {
  double sum = 0.0;
  fields = 0;
  eachline(name, [&](std::string_view l) {
    if (l.empty() || l[0] == '$') return;
    for (std::size_t c = 8; c < 72 && c < l.size(); c += 8) convert(l.substr(c, 8), sum, fields);
  });
  return sum;
}

// The floor of the keyword deck: every comma-separated value of its data
// lines.
double kwfloor(const std::string& name, long& fields) {
  double sum = 0.0;
  fields = 0;
  eachline(name, [&](std::string_view l) {
    if (l.empty() || l[0] == '$' || l[0] == '*') return;
    std::size_t a = 0;
    while (a <= l.size()) {
      const std::size_t c = std::min(l.find(',', a), l.size());
      convert(l.substr(a, c - a), sum, fields);
      a = c + 1;
    }
  });
  return sum;
}

struct Figures {
  double seconds = 0.0, kb = 0.0;
  hxint nodes = 0, bricks = 0;
};

long maxrsskb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// One read by hx in a child process: its time, its peak memory above the
// child's start, the counts it made.
bool hxread(const std::string& kind, const std::string& file, Figures& fig) {
  return hxbench::forked(fig, [&](int fd) {
    hx::hookinit();
    Figures r;
    const long before = maxrsskb();
    hxbench::Rundir run("readmesh", "readmesh " + kind + " " + file + " endpart\nmerge\n");
    if (!run.ok()) return 1;
    int st = 0;
    r.seconds = hxbench::once([&] { st = hxbench::controlrun(); });
    r.kb = static_cast<double>(maxrsskb() - before);
    r.nodes = hx::mesh.nnode;
    r.bricks = hx::mesh.nbrick8;
    if (st != -1) return 1;
    return ::write(fd, &r, sizeof r) == static_cast<ssize_t>(sizeof r) ? 0 : 1;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> sizes = hxbench::blocksizes(argc, argv, {50, 100, 150});
  const std::string base = hxbench::tmpdir() + "/hxbench.readmesh." + std::to_string(::getpid());
  std::printf("%5s %8s %9s %9s %9s %7s %9s %9s %9s\n", "n", "file", "MB", "hx s", "floor s", "ratio", "gmsh s",
              "B/line", "B/item");
  for (const int n : sizes) {
    if (!writefiles(n, base)) {
      std::fprintf(stderr, "cannot write the files of n = %d (gmsh and python3-meshio are needed)\n", n);
      return 1;
    }
    const hxint nodes = static_cast<hxint>(n + 1) * (n + 1) * (n + 1), bricks = static_cast<hxint>(n) * n * n;
    for (const bool nastran : {true, false}) {
      const std::string file = base + (nastran ? ".nas" : ".k");
      Figures best;
      best.seconds = 1e300;
      for (int r = 0; r < 3; ++r) {
        Figures f;
        hxbench::check(hxread(nastran ? "nastran" : "lsdyna", file, f), "n = %d: the read of %s failed", n,
                       file.c_str());
        hxbench::check(f.nodes == nodes && f.bricks == bricks, "n = %d: %lld nodes and %lld bricks read", n,
                       static_cast<long long>(f.nodes), static_cast<long long>(f.bricks));
        if (f.seconds < best.seconds) best = f;
      }
      long fields = 0;
      double sum = 0.0;
      const double floor =
          hxbench::seconds([&] { sum = nastran ? nasfloor(file, fields) : kwfloor(file, fields); });
      long lines = 0;
      eachline(file, [&](std::string_view) { ++lines; });
      double gmsh = 0.0;
      if (nastran)
        gmsh = hxbench::once([&] { (void)sh("gmsh '" + file + "' -0 -o '" + base + ".geo_unrolled' > /dev/null 2>&1"); });
      std::printf("%5d %8s %9.1f %9.3f %9.3f %7.2f %9s %9.1f %9.1f   (%ld fields, sum %.6g)\n", n,
                  nastran ? "NASTRAN" : "keyword", hxbench::filesize(file.c_str()) / 1e6, best.seconds, floor,
                  best.seconds / floor, nastran ? std::to_string(gmsh).substr(0, 6).c_str() : "-",
                  1024.0 * best.kb / static_cast<double>(lines), 1024.0 * best.kb / static_cast<double>(nodes + bricks),
                  fields, sum);
    }
  }
  if (std::getenv("HXBENCH_KEEP") == nullptr)
    for (const char* ext : {".geo", ".msh", ".k", ".nas", ".geo_unrolled"}) std::remove((base + ext).c_str());
  return 0;
}
