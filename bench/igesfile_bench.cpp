// The IGES reader on generated files of n entities, half cubic NURBS curves
// (126) and half bilinear NURBS surfaces (128, their bulk going to the paging
// files): "igesfile" of the file (igesfilecmd, the tables emptied before each
// run) against a plain loop that reads the same 80-column lines and splits
// them into fields with strtod, in the same run. Prints both times, their
// ratio and the reader's time per entity, which stays the same as n grows
// when the reader is linear. With HXBENCH_CURVES set every entity is a
// curve: the reader without the paging files' writes.
//
//   bench_igesfile_bench [n ...]      (default 10000 100000 1000000)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/hxrun.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesfile.h"
#include "geometry/iges/igestables.h"
#include "main/hooks.h"

namespace {

using hx::hxint;

// Appends a record's lines: its text cut after delimiters into 64 columns,
// the D pointer and the line number beside it.
void record(FILE* f, const std::string& text, long seq, long& pline) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = std::min(text.size(), at + 64);
    if (end < text.size()) end = text.find_last_of(",;", end - 1) + 1;
    std::fprintf(f, "%-64.*s %7ldP%7ld\n", static_cast<int>(end - at), text.data() + at, seq, pline++);
    at = end;
  }
}

long lines64(const std::string& text) {
  long n = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = std::min(text.size(), at + 64);
    if (end < text.size()) end = text.find_last_of(",;", end - 1) + 1;
    at = end;
    ++n;
  }
  return n;
}

// The file of n entities; false when it cannot be written.
bool writefile(const std::string& name, long n, bool curvesonly) {
  FILE* f = std::fopen(name.c_str(), "w");
  if (f == nullptr) return false;
  std::fprintf(f, "%-72sS%7d\n", "generated", 1);
  std::fprintf(f, "%-72sG%7d\n", "1H,,1H;,5HBENCH,9Hbench.igs;", 1);
  const std::string curve =
      "126,3,3,0,0,1,0,0.,0.,0.,0.,1.,1.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.5,0.,2.,0.25,0.,3.,1.,0.,0.,1.,0.,0.,1.;";
  const std::string surface =
      "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.25,0.,1.,0.5,1.,1.,0.75,0.,1.,0.,"
      "1.;";
  const long lc = lines64(curve), ls = lines64(surface);
  long pline = 1;
  for (long e = 0; e < n; ++e) {
    const bool c = curvesonly || e % 2 == 0;
    std::fprintf(f, "%8d%8ld%8d%8d%8d%8d%8d%8d%8sD%7ld\n", c ? 126 : 128, pline, 0, 0, 1, 0, 0, 0, "00000000",
                 2 * e + 1);
    std::fprintf(f, "%8d%8d%8d%8ld%8d%24s%8dD%7ld\n", c ? 126 : 128, 0, 0, c ? lc : ls, 0, "", 0, 2 * e + 2);
    pline += c ? lc : ls;
  }
  pline = 1;
  for (long e = 0; e < n; ++e) record(f, curvesonly || e % 2 == 0 ? curve : surface, 2 * e + 1, pline);
  std::fprintf(f, "S%7dG%7dD%7ldP%7ld%40sT%7d\n", 1, 1, 2 * n, pline - 1, "", 1);
  return std::fclose(f) == 0;
}

// The plain loop: every line's fields (eight columns in the D section, the
// delimited values of columns 1-64 elsewhere) converted with strtod; the
// sum of the values, so that nothing is optimised away.
double plainsplit(const std::string& name, long& fields) {
  FILE* f = std::fopen(name.c_str(), "r");
  if (f == nullptr) return 0.0;
  char line[128];
  double sum = 0.0;
  fields = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (line[72] == 'D') {
      char field[9] = {};
      for (int k = 0; k < 9; ++k) {
        for (int c = 0; c < 8; ++c) field[c] = line[8 * k + c];
        sum += std::strtod(field, nullptr);
        ++fields;
      }
    } else if (line[72] == 'P') {
      line[64] = '\0';
      for (char* p = line; *p != '\0';) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end != p) {
          sum += v;
          ++fields;
          p = end;
        }
        while (*p == ',' || *p == ';' || *p == ' ') ++p;
        if (end == p && *p != '\0' && *p != ',' && *p != ';' && *p != ' ') ++p;
      }
    }
  }
  std::fclose(f);
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {10000, 100000, 1000000};
  const bool curves = std::getenv("HXBENCH_CURVES") != nullptr;
  const std::string name = hxbench::tmpdir() + "/hxbench.igesfile." + std::to_string(::getpid()) + ".igs";
  std::printf("%9s %10s %12s %12s %8s %14s\n", "entities", "MB", "igesfile s", "strtod s", "ratio", "us an entity");
  for (const long n : sizes) {
    if (!writefile(name, n, curves)) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return 1;
    }
    hx::Status st = hx::Status::failed;
    hxint first[hx::igeskinds], last[hx::igeskinds];
    const double t = hxbench::bestprepared([] { hx::igesreaderreset(); },
                                           [&] {
                                             hxbench::Quiet q;
                                             if (std::getenv("HXBENCH_LOUD") != nullptr) q.end();
                                             st = hx::igesfilecmd(name, first, last);
                                           });
    hxbench::check(st == hx::Status::ok && last[hx::igescurve - 1] == (curves ? n : (n + 1) / 2) &&
                       last[hx::igesnurbs - 1] == (curves ? 0 : n / 2),
                   "%ld entities: read %s, %lld curves and %lld NURBS surfaces", n,
                   st == hx::Status::ok ? "ok" : "failed", static_cast<long long>(last[hx::igescurve - 1]),
                   static_cast<long long>(last[hx::igesnurbs - 1]));
    long fields = 0;
    double sum = 0.0;
    const double b = hxbench::seconds([&] { sum = plainsplit(name, fields); });
    std::printf("%9ld %10.1f %12.4f %12.4f %8.2f %14.3f   (%ld fields, sum %.6g)\n", n,
                hxbench::filesize(name.c_str()) / 1e6, t, b, t / b, t / static_cast<double>(n) * 1e6, fields, sum);
    hx::igesreaderreset();
  }
  if (std::getenv("HXBENCH_KEEP") == nullptr) std::remove(name.c_str());
  return 0;
}
