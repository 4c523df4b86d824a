// The IGES reader on generated files of n entities, half cubic NURBS curves
// (126) and half bicubic rational NURBS surfaces (128, their bulk going to
// the paging files), written by scripts/igesgen: "igesfile" of the file
// (igesfilecmd, the tables emptied before each run) against a plain loop
// that reads the same 80-column lines and splits them into fields with
// strtod, in the same run. Prints both times, their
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

// The file of n entities from scripts/igesgen (the generator the fuzz
// driver's valid IGES files come from), seed 1; false when it cannot be
// written.
bool writefile(const std::string& name, long n, bool curvesonly) {
  const std::string cmd = std::string("python3 '") + HXBENCH_SOURCE_DIR + "/scripts/igesgen' " +
                          std::to_string(n) + (curvesonly ? " --curves" : "") + " -o '" + name + "'";
  return std::system(cmd.c_str()) == 0;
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
