// 8-node brick records through the paged scratch-record file against a plain
// sequential write and read of the same bytes, in one run: 10^7 records put,
// rewound and read back with get-next, then the same 800 MB written and read
// with write(2)/read(2) in 1 MiB pieces on a file of the same directory. The
// figures count the records' bytes as the callers hand them over: their
// words fit four bytes each, so the file itself holds 400 MB.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "core/endrun.h"
#include "core/scratchrec.h"
#include "core/units.h"

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Writes then reads total bytes with write(2)/read(2) in 1 MiB pieces on an
// unlinked file; returns the seconds of the write and of the read.
bool plainpass(std::size_t total, double& tw, double& tr, std::uint64_t& check) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/hxbench.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return false;
  ::unlink(path.c_str());
  constexpr std::size_t chunk = 1 << 20;
  std::vector<std::int64_t> buf(chunk / 8);
  const double t0 = now();
  for (std::size_t done = 0; done < total;) {
    const std::size_t k = total - done < chunk ? total - done : chunk;
    for (std::size_t j = 0; j < k / 8; ++j) buf[j] = static_cast<std::int64_t>(done / 8 + j);
    if (::write(fd, buf.data(), k) != static_cast<ssize_t>(k)) return false;
    done += k;
  }
  const double t1 = now();
  ::lseek(fd, 0, SEEK_SET);
  for (std::size_t done = 0; done < total;) {
    const ssize_t k = ::read(fd, buf.data(), chunk);
    if (k <= 0) return false;
    for (std::size_t j = 0; j < static_cast<std::size_t>(k) / 8; j += 10)
      check += static_cast<std::uint64_t>(buf[j]);
    done += static_cast<std::size_t>(k);
  }
  const double t2 = now();
  ::close(fd);
  tw = t1 - t0;
  tr = t2 - t1;
  return true;
}

}  // namespace

int main() {
  using hx::hxint;
  constexpr hxint n = 10'000'000;
  constexpr hxint words = 10;
  const double mb = static_cast<double>(n * words * 8) / 1e6;
  const std::size_t total = static_cast<std::size_t>(n * words * 8);
  std::uint64_t check = 0;
  // The plain pass runs before and after the records; the better one counts.
  double w1 = 0, r1 = 0, w2 = 0, r2 = 0;
  if (!plainpass(total, w1, r1, check)) return 2;
  try {
    hx::Fopen how{.status = hx::Fstatus::scratch, .access = hx::Faccess::direct,
                  .form = hx::Fform::unformatted, .recl = hx::scrstate.br8.pagebytes()};
    if (hx::unitopen(9, "", how) != 0) {
      std::fprintf(stderr, "cannot open the brick file\n");
      return 2;
    }
    hxint rec[words];
    const double t0 = now();
    for (hxint i = 0; i < n; ++i) {
      for (hxint w = 0; w < 8; ++w) rec[w] = 8 * i + w + 1;
      rec[8] = 1;
      rec[9] = i & 63;
      hx::scrbr8put(rec);
    }
    const double t1 = now();
    hx::scrbr8rew();
    hxint misread = 0;
    for (hxint i = 0; i < n; ++i) {
      hx::scrbr8getraw(rec);
      check += static_cast<std::uint64_t>(rec[3]);
      misread += rec[3] != 8 * i + 4 ? 1 : 0;
    }
    const double t2 = now();
    hxbench::check(misread == 0, "%lld of %lld records read back wrong", static_cast<long long>(misread),
                   static_cast<long long>(n));
    // The same pass with the orientation check of unchecked bricks.
    const double xyz[1] = {0.0};
    hx::scrbr8rew();
    hxint reordered = 0;
    misread = 0;
    for (hxint i = 0; i < n; ++i) {
      hx::scrbr8get(rec, reordered, xyz, xyz, xyz);
      check += static_cast<std::uint64_t>(rec[5] + reordered);
      misread += rec[5] != 8 * i + 6 || reordered != 0 ? 1 : 0;
    }
    const double t3 = now();
    hxbench::check(misread == 0, "%lld unchecked records came back changed", static_cast<long long>(misread));
    (void)hx::unitclose(9, true);

    if (!plainpass(total, w2, r2, check)) return 2;
    const double tw = w1 + r1 < w2 + r2 ? w1 : w2, tr = w1 + r1 < w2 + r2 ? r1 : r2;
    const double recs = t2 - t0, plain = tw + tr;
    std::printf("%lld records, %.0f MB\n", static_cast<long long>(n), mb);
    std::printf("records: put %.3f s, get-next %.3f s: %.0f MB/s written and read back\n", t1 - t0,
                t2 - t1, 2 * mb / recs);
    std::printf("records with the orientation check (unchecked bricks): get %.3f s\n", t3 - t2);
    std::printf("plain:   write %.3f s, read %.3f s: %.0f MB/s written and read back\n", tw, tr,
                2 * mb / plain);
    const double ratio = plain / recs;
    std::printf("record throughput %.2f x that of the plain write and read%s\n", ratio,
                ratio >= 0.7 ? "" : "  (below the goal of 0.7)");
    std::printf("(checksum %llu)\n", static_cast<unsigned long long>(check));
    return ratio >= 0.7 ? hxbench::answerstatus() : 1;
  } catch (const hx::RunEnd& e) {
    return e.status;
  }
}
