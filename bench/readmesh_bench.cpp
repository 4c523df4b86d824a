// "readmesh" of a block of n^3 hexahedra written by other programs: the
// NASTRAN bulk data of python3-meshio (small fields, from gmsh's mesh) and
// the LS-DYNA keyword deck of gmsh, each read by hx against the bytes'
// floor in the same run: the same file read line by line with every field
// converted by std::from_chars and nothing made. The readers must also do
// what that floor does not: keep the parsed NASTRAN entries in memory
// (a record of ten fields a line) and write the mesh's node pages and
// brick records; a second floor does that work as well ("work s": the
// same conversions, a 104-byte record stored a line of the NASTRAN file,
// 4 words a node and 10 a brick written to a scratch file). Beside them
// gmsh's own read of the NASTRAN file (gmsh reads no keyword deck). Each
// hx read runs in a child process of its own (best of three), whose peak
// memory above its start, less that of a run that reads nothing, is the
// read's own. The memory figures: for
// NASTRAN the parsed entries per line of the file (the bulk data parsed
// alone in a child process of its own), and what the READ takes beyond
// them per node and element; for the keyword deck, read without a parsed
// store, the whole read per node and element. The counts read are
// checked.
//
//   bench_readmesh_bench [n ...]      (default 50 100 150)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "core/ossvc.h"
#include "core/types.h"
#include "main/hooks.h"
#include "part/meshcounts.h"
#include "readers/nastran/nasbulk.h"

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

// The work floor: the conversions of the floor, a record of ten fields
// stored for every line of a NASTRAN file (in blocks that never move, as a
// parsed store keeps them), and the mesh's records written: 4 words a node,
// 10 a brick, to an unlinked scratch file a megabyte at a time.
struct Rec {
  std::int64_t value[10];
  std::uint32_t links[3];
  std::int8_t kind[11];
};
static_assert(sizeof(Rec) == 104);

class Recwriter {
 public:
  Recwriter() {
    std::string path = hxbench::tmpdir() + "/hxbench.XXXXXX";
    fd_ = ::mkstemp(path.data());
    if (fd_ >= 0) ::unlink(path.c_str());
  }
  ~Recwriter() {
    flush();
    if (fd_ >= 0) ::close(fd_);
  }
  Recwriter(const Recwriter&) = delete;
  Recwriter& operator=(const Recwriter&) = delete;
  void put(const std::int64_t* w, int n) {
    buf_.insert(buf_.end(), w, w + n);
    if (buf_.size() >= (1u << 17)) flush();
  }
  void flush() {
    if (fd_ >= 0 && !buf_.empty() && ::write(fd_, buf_.data(), buf_.size() * 8) < 0) fd_ = -1;
    buf_.clear();
  }

 private:
  int fd_ = -1;
  std::vector<std::int64_t> buf_;
};

class Recstore {
 public:
  static constexpr std::size_t blockrecs = std::size_t{1} << 16;
  Rec& add() {
    if (n_ == blocks_.size() * blockrecs) {
      blocks_.push_back(std::make_unique_for_overwrite<Rec[]>(blockrecs));
      hx::hugepagehint(blocks_.back().get(), blockrecs * sizeof(Rec));
    }
    Rec& r = blocks_[n_ / blockrecs][n_ % blockrecs];
    ++n_;
    r = Rec{};
    return r;
  }

 private:
  std::vector<std::unique_ptr<Rec[]>> blocks_;
  std::size_t n_ = 0;
};

// One field converted into a record's slot.
void convertinto(std::string_view t, Rec& r, int k, double& sum, long& fields) {
  const long before = fields;
  double s = 0.0;
  convert(t, s, fields);
  if (fields == before) return;
  sum += s;
  r.kind[k] = 1;
  r.value[k] = static_cast<std::int64_t>(s);
}

double nasworkfloor(const std::string& name, long& fields) {
  double sum = 0.0;
  fields = 0;
  Recstore store;
  Recwriter out;
  std::int64_t node[4] = {}, brick[10] = {};
  int brickline = 0;
  eachline(name, [&](std::string_view l) {
    if (l.empty() || l[0] == '$') return;
    Rec& r = store.add();
    for (std::size_t c = 8, k = 1; c < 72 && c < l.size(); c += 8, ++k) convertinto(l.substr(c, 8), r, static_cast<int>(k), sum, fields);
    if (l.substr(0, 4) == "GRID") {
      std::copy(r.value + 3, r.value + 6, node);
      out.put(node, 4);
    } else if (l.substr(0, 5) == "CHEXA") {
      std::copy(r.value + 3, r.value + 9, brick);
      brickline = 1;
    } else if (brickline == 1) {
      std::copy(r.value + 1, r.value + 3, brick + 6);
      out.put(brick, 10);
      brickline = 0;
    }
  });
  return sum;
}

double kwworkfloor(const std::string& name, long& fields) {
  double sum = 0.0;
  fields = 0;
  Recwriter out;
  bool nodes = false;
  eachline(name, [&](std::string_view l) {
    if (l.empty() || l[0] == '$') return;
    if (l[0] == '*') {
      nodes = l.substr(0, 5) == "*NODE";
      return;
    }
    Rec r{};
    std::size_t a = 0;
    int k = 0;
    while (a <= l.size() && k < 10) {
      const std::size_t c = std::min(l.find(',', a), l.size());
      convertinto(l.substr(a, c - a), r, k++, sum, fields);
      a = c + 1;
    }
    out.put(nodes ? r.value + 1 : r.value, nodes ? 4 : 10);
  });
  return sum;
}

// The bulk data of a NASTRAN file parsed alone, in a child process: the
// peak memory of the parsed store above the child's start, its seconds,
// the lines read.
struct Parsefig {
  double kb = 0.0, seconds = 0.0;
  long lines = 0;
};

bool nasparse(const std::string& file, Parsefig& fig) {
  return hxbench::forked(fig, [&](int fd) {
    Parsefig r;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return 1;
    rusage u0{};
    getrusage(RUSAGE_SELF, &u0);
    bool ok = false;
    r.seconds = hxbench::once([&] {
      hx::Nasbulk bulk;
      char buf[512];
      ok = bulk.parse([&](std::string& line) {
        if (std::fgets(buf, sizeof buf, in) == nullptr) return -1;
        line.assign(buf);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return 0;
      });
      r.lines = static_cast<long>(bulk.lines());
      rusage u{};
      getrusage(RUSAGE_SELF, &u);
      r.kb = static_cast<double>(u.ru_maxrss - u0.ru_maxrss);
    });
    std::fclose(in);
    if (!ok) return 1;
    return ::write(fd, &r, sizeof r) == static_cast<ssize_t>(sizeof r) ? 0 : 1;
  });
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
// (With no kind, a run that reads nothing: what a run takes of itself.)
bool hxread(const std::string& kind, const std::string& file, Figures& fig) {
  return hxbench::forked(fig, [&](int fd) {
    hx::hookinit();
    Figures r;
    const long before = maxrsskb();
    hxbench::Rundir run("readmesh", kind.empty() ? "merge\n" : "readmesh " + kind + " " + file + " endpart\nmerge\n");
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
  std::printf("%5s %8s %7s %8s %8s %6s %8s %6s %8s %8s %8s %8s\n", "n", "file", "MB", "hx s", "floor s", "ratio",
              "work s", "ratio", "gmsh s", "parse s", "B/line", "B/item");
  // A run's own memory, beside that of its read.
  Figures empty;
  hxbench::check(hxread("", "", empty), "a run that reads nothing failed");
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
      long fields = 0, workfields = 0;
      double sum = 0.0, worksum = 0.0;
      const double floor =
          hxbench::seconds([&] { sum = nastran ? nasfloor(file, fields) : kwfloor(file, fields); });
      const double work = hxbench::seconds(
          [&] { worksum = nastran ? nasworkfloor(file, workfields) : kwworkfloor(file, workfields); });
      hxbench::check(workfields == fields && worksum == sum, "n = %d: the work floor converted other fields", n);
      long lines = 0;
      eachline(file, [&](std::string_view) { ++lines; });
      double gmsh = 0.0;
      if (nastran)
        gmsh = hxbench::once([&] { (void)sh("gmsh '" + file + "' -0 -o '" + base + ".geo_unrolled' > /dev/null 2>&1"); });
      // The parsed store alone (NASTRAN): its peak per line, and the READ's
      // own beyond it per node and element.
      Parsefig parse;
      if (nastran) {
        Parsefig p;
        parse.seconds = 1e300;
        for (int r = 0; r < 3; ++r) {
          hxbench::check(nasparse(file, p), "n = %d: the bulk data of %s did not parse", n, file.c_str());
          if (p.seconds < parse.seconds) parse = p;
        }
      }
      const double items = static_cast<double>(nodes + bricks);
      const std::string gs = nastran ? std::to_string(gmsh).substr(0, 6) : "-";
      const std::string ps = nastran ? std::to_string(parse.seconds).substr(0, 5) : "-";
      const std::string bl = nastran ? std::to_string(1024.0 * parse.kb / static_cast<double>(lines)).substr(0, 5) : "-";
      std::printf("%5d %8s %7.1f %8.3f %8.3f %6.2f %8.3f %6.2f %8s %8s %8s %8.1f   (%ld fields, sum %.6g)\n", n,
                  nastran ? "NASTRAN" : "keyword", hxbench::filesize(file.c_str()) / 1e6, best.seconds, floor,
                  best.seconds / floor, work, best.seconds / work, gs.c_str(), ps.c_str(), bl.c_str(),
                  1024.0 * (best.kb - empty.kb - parse.kb) / items, fields, sum);
    }
  }
  if (std::getenv("HXBENCH_KEEP") == nullptr)
    for (const char* ext : {".geo", ".msh", ".k", ".nas", ".geo_unrolled"}) std::remove((base + ext).c_str());
  return 0;
}
