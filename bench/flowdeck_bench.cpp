// The flow and surface files of a merged block of 50^3, 100^3 and 150^3
// cells: the binary STL file, the FLUENT file and the UNIVERSAL file, each
// against the time that writing its own byte count takes with nothing to
// make (best of three each, every file opened as the program opens its
// files), and against the floor of its formatting: a plain loop on one
// thread that makes the same bytes from the same numbers (read back from
// the file before the timing: the coordinates, the corner and cell
// numbers) with nothing else, each field formatted as the format needs
// (std::to_chars; the facets' unit normals worked out) into one buffer
// written in large pieces, its text checked equal to the file's (of the
// STL file, its byte count); and the FLUENT face matching against a plain loop that pairs the
// same faces with both their cells through a std::unordered_map keyed by
// the sorted corners; with the bytes the FLUENT face table takes a face.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The file's bytes.
std::string slurp(const std::string& name) {
  std::string s;
  if (FILE* f = std::fopen(name.c_str(), "rb")) {
    char b[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    std::fclose(f);
  }
  return s;
}

// What the floor loops make a text file from: its lines that hold no
// number as they stand, and the numbers of the others in order, each line
// of a kind.
enum class Linekind : std::uint8_t { verbatim, ints10, univnode, fluentnode, hexes };
struct Numbers {
  std::vector<Linekind> kinds;
  std::vector<std::uint32_t> counts;  // the numbers (or the verbatim text's length) of each line
  std::vector<std::int64_t> ints;
  std::vector<double> reals;
  std::string text;
};

Numbers numbersof(const std::string& file, bool fluent) {
  Numbers n;
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find('\n', at);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(at, end - at);
    at = end + 1;
    Linekind k = Linekind::verbatim;
    if (fluent && !line.empty() && line[0] != '(' && line[0] != ')')
      k = line.find('E') != std::string::npos ? Linekind::fluentnode : Linekind::hexes;
    else if (!fluent && line.size() == 79)
      k = Linekind::univnode;
    else if (!fluent && line.size() >= 60 && line.size() % 10 == 0 &&
             line.find_first_not_of("0123456789 -") == std::string::npos && line.find_first_of("0123456789") != std::string::npos)
      k = Linekind::ints10;
    std::uint32_t c = 0;
    const char* p = line.c_str();
    char* q = nullptr;
    switch (k) {
      case Linekind::verbatim:
        n.text += line;
        c = static_cast<std::uint32_t>(line.size());
        break;
      case Linekind::ints10:
        for (std::size_t f = 0; f < line.size(); f += 10, ++c) n.ints.push_back(std::atoll(line.substr(f, 10).c_str()));
        break;
      case Linekind::univnode:
        for (std::size_t f = 0; f < 40; f += 10) n.ints.push_back(std::atoll(line.substr(f, 10).c_str()));
        for (std::size_t f = 40; f < 79; f += 13) n.reals.push_back(std::strtod(line.substr(f, 13).c_str(), nullptr));
        c = 7;
        break;
      case Linekind::fluentnode:
        for (int f = 0; f < 3; ++f, p = q) n.reals.push_back(std::strtod(p, &q));
        c = 3;
        break;
      case Linekind::hexes:
        for (; *p != '\0'; p = q, ++c) {
          n.ints.push_back(std::strtoll(p, &q, 16));
          while (*q == ' ') ++q;
        }
        break;
    }
    n.kinds.push_back(k);
    n.counts.push_back(c);
  }
  return n;
}

// The plain formatting of the fields: an integer in 10 columns, the 1P
// exponent form "d.ddd...E+xx" in w.
char* int10(char* p, std::int64_t v) {
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, v);
  const auto len = static_cast<std::size_t>(r.ptr - b);
  std::memset(p, ' ', 10 - len);
  std::memcpy(p + 10 - len, b, len);
  return p + 10;
}
char* exp1p(char* p, double v, int w, int d) {
  char b[40];
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, d);
  *std::find(b, r.ptr, 'e') = 'E';
  const auto len = static_cast<std::size_t>(r.ptr - b);
  std::memset(p, ' ', static_cast<std::size_t>(w) - len);
  std::memcpy(p + w - len, b, len);
  return p + w;
}

// The text made again from the numbers, written to name through the
// deck's unit in pieces of 4 MB; what was made when kept, else nothing.
std::string remake(const Numbers& n, const std::string& name, bool keep) {
  std::string out;
  std::vector<char> buf(std::size_t{1} << 22);
  std::size_t len = 0;
  if (unitopen(deckunit, name, hxbench::deckopen(Deckfile::asprogram)) != 0) std::abort();
  const auto spill = [&] {
    if (keep) out.append(buf.data(), len);
    if (unitwritetext(deckunit, std::string_view(buf.data(), len)) != 0) std::abort();
    len = 0;
  };
  std::size_t ti = 0, ii = 0, ri = 0;
  for (std::size_t l = 0; l < n.kinds.size(); ++l) {
    const std::uint32_t c = n.counts[l];
    if (buf.size() - len < 4096 + c) spill();
    char* p = buf.data() + len;
    switch (n.kinds[l]) {
      case Linekind::verbatim:
        std::memcpy(p, n.text.data() + ti, c);
        p += c;
        ti += c;
        break;
      case Linekind::ints10:
        for (std::uint32_t k = 0; k < c; ++k) p = int10(p, n.ints[ii++]);
        break;
      case Linekind::univnode:
        for (int k = 0; k < 4; ++k) p = int10(p, n.ints[ii++]);
        for (int k = 0; k < 3; ++k) p = exp1p(p, n.reals[ri++], 13, 5);
        break;
      case Linekind::fluentnode:
        for (int k = 0; k < 3; ++k) {
          if (k > 0) *p++ = ' ';
          p = exp1p(p, n.reals[ri++], 15, 8);
        }
        break;
      case Linekind::hexes:
        for (std::uint32_t k = 0; k < c; ++k) {
          if (k > 0) *p++ = ' ';
          p = std::to_chars(p, p + 24, n.ints[ii++], 16).ptr;
        }
        break;
    }
    *p++ = '\n';
    len = static_cast<std::size_t>(p - buf.data());
  }
  spill();
  if (unitclose(deckunit) != 0) std::abort();
  return out;
}

// The binary STL file's facets made again from their corners: the unit
// normal worked out, the 50 bytes of each laid out in one buffer written
// in pieces of 4 MB; the bytes written.
std::size_t remakestl(const std::string& header, const std::vector<float>& corners, const std::string& name) {
  std::vector<char> buf(std::size_t{1} << 22);
  std::size_t len = 0, total = 0;
  if (unitopen(deckunit, name, hxbench::deckopen(Deckfile::asprogram)) != 0) std::abort();
  const auto spill = [&] {
    if (unitwritetext(deckunit, std::string_view(buf.data(), len)) != 0) std::abort();
    total += len;
    len = 0;
  };
  std::memcpy(buf.data(), header.data(), 84);
  len = 84;
  for (std::size_t f = 0; f + 9 <= corners.size(); f += 9) {
    if (buf.size() - len < 50) spill();
    const float* v = corners.data() + f;
    const double a[3] = {double(v[0]) - v[3], double(v[1]) - v[4], double(v[2]) - v[5]};
    const double b[3] = {double(v[6]) - v[3], double(v[7]) - v[4], double(v[8]) - v[5]};
    const double nrm[3] = {b[1] * a[2] - b[2] * a[1], b[2] * a[0] - b[0] * a[2], b[0] * a[1] - b[1] * a[0]};
    const double l = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
    float rec[12];
    for (int k = 0; k < 3; ++k) rec[k] = static_cast<float>(nrm[k] / l);
    std::memcpy(rec + 3, v, 9 * sizeof(float));
    std::memcpy(buf.data() + len, rec, 48);
    buf[len + 48] = buf[len + 49] = 0;
    len += 50;
  }
  spill();
  if (unitclose(deckunit) != 0) std::abort();
  return total;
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
    double fs = 0.0;
    {
      const std::string file = slurp(stlname);
      std::vector<float> corners;
      for (std::size_t at = 84; at + 50 <= file.size(); at += 50) {
        float v[12];
        std::memcpy(v, file.data() + at, 48);
        corners.insert(corners.end(), v + 3, v + 12);
      }
      std::size_t made = 0;
      fs = hxbench::seconds([&] { made = remakestl(file.substr(0, 84), corners, floor); });
      hxbench::check(file.size() > 84 && made == file.size(), "block %d^3: the STL floor made %zu bytes, the file holds %zu", n, made, file.size());
      std::remove(floor.c_str());
    }

    const double tf = hxbench::seconds([&] { hxbench::writedeck(fluname.c_str(), wrtfluent, Deckfile::asprogram); });
    const double bf = bytesalone(fluname, floor);
    const double tu = hxbench::seconds([&] { hxbench::writedeck(univname.c_str(), wrtuniv, Deckfile::asprogram); });
    const double bu = bytesalone(univname, floor);
    // The floors of the two text files, their text checked against the file.
    double floors[2] = {};
    for (const bool fluent : {true, false}) {
      const std::string& name = fluent ? fluname : univname;
      const std::string file = slurp(name);
      const Numbers nums = numbersof(file, fluent);
      hxbench::check(!file.empty() && remake(nums, floor, true) == file, "block %d^3: the %s floor's text is not the file's", n,
                     fluent ? "FLUENT" : "UNIVERSAL");
      floors[fluent ? 0 : 1] = hxbench::seconds([&] { (void)remake(nums, floor, false); });
      std::remove(floor.c_str());
    }
    std::printf("block %d^3: binary STL %.3f s against its bytes alone %.3f s (%.1f MB): %.2fx, against its floor %.3f s:"
                " %.2fx; FLUENT %.3f s against %.3f s (%.1f MB): %.2fx, against %.3f s: %.2fx; UNIVERSAL %.3f s against"
                " %.3f s (%.1f MB): %.2fx, against %.3f s: %.2fx (the bar 1.3x the bytes alone)\n",
                n, ts, bs, ss / 1e6, ts / bs, fs, ts / fs, tf, bf, hxbench::filesize(fluname.c_str()) / 1e6, tf / bf,
                floors[0], tf / floors[0], tu, bu, hxbench::filesize(univname.c_str()) / 1e6, tu / bu, floors[1],
                tu / floors[1]);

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
