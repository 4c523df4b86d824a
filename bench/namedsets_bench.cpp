// "nset", "eset" and "fset" of every node, brick and outer face of a block of
// n x n x n bricks, then "U" and "-" of a second set of each kind, read from
// a command file as a user types them (ranges where the numbers run on,
// the outer faces of each face code listed), against a plain loop of
// std::vector sort, std::set_union and std::set_difference on the same
// members in the same run. Both must end with the same members; the time
// per member shows whether the commands grow linearly.
//
//   bench_namedsets_bench [n ...]      (default 50 70 100)
//
// With HXBENCH_EACH set, the time of each command is printed as it ends.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "core/ossvc.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "input/cmdline.h"
#include "input/tokens.h"
#include "main/hooks.h"
#include "part/meshcounts.h"
#include "partphase/sets/esetcmd.h"
#include "partphase/sets/fsetcmd.h"
#include "partphase/sets/namedsets.h"
#include "partphase/sets/nsetcmd.h"
#include "tests/support/meshfixture.h"

namespace {

using hx::hxint;

double since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A list of numbers as a user types it: runs of consecutive numbers as
// "a : b", eight items a line.
std::string listtext(const std::vector<hxint>& v) {
  std::string s;
  int items = 0;
  for (std::size_t i = 0; i < v.size();) {
    std::size_t j = i;
    while (j + 1 < v.size() && v[j + 1] == v[j] + 1) ++j;
    s += std::to_string(v[i]);
    if (j > i) s += " : " + std::to_string(v[j]);
    s += ++items % 8 == 0 ? "\n" : " ";
    i = j + 1;
  }
  return s + ";\n";
}

std::vector<hxint> nodemembers(const char* name) { return hx::nsetmembers(std::string_view(name, 8)); }
// The plain numbers (keys decoded) of a tree's entries, sorted.
std::vector<hxint> treemembers(const std::vector<hxint>& entries, hxint (*word)(hxint, hxint)) {
  std::vector<hxint> out;
  for (const hxint e : entries) out.push_back(hx::setkey(word(e, 1)));
  std::sort(out.begin(), out.end());
  return out;
}
std::vector<hxint> brickmembers(const char* name) {
  return treemembers(hx::esetentries(hx::esetlookup(std::string_view(name, 8)), 2), hx::esetentryword);
}
std::vector<hxint> facemembers(const char* name) {
  return treemembers(hx::fsetentries(hx::fsetlookup(std::string_view(name, 8)), 2), hx::fsetentryword);
}

struct Figures {
  double nset = 0, eset = 0, fset = 0, plain = 0;
  hxint members = 0;
  bool same = false;
};

Figures onesize(int n, const std::string& path) {
  Figures f;
  hxtest::Meshfixture fx;
  hxbench::elasticmaterial();
  fx.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
  hxtest::Meshfixture::load();
  const hxint nodes = hx::mesh.nnode, bricks = hx::scrstate.br8.count;
  // The outer faces: a brick's face whose four corners lie on a side of
  // the unit cube, keyed 8 x brick + face as "fset" keys them.
  std::vector<hxint> rec(static_cast<std::size_t>(10 * bricks));
  hx::scrbr8copy(1, bricks, rec.data());
  std::vector<std::vector<hxint>> outer(6);
  std::vector<hxint> outerkeys;
  for (hxint b = 1; b <= bricks; ++b)
    for (int face = 1; face <= 6; ++face)
      for (int axis = 0; axis < 3; ++axis)
        for (const double side : {0.0, 1.0}) {
          bool on = true;
          for (const int c : hx::brickwordcorners[face - 1])
            on = on && std::abs(hxtest::Meshfixture::coord(rec[static_cast<std::size_t>(10 * (b - 1) + c - 1)], axis) -
                                side) < 1e-9;
          if (!on) continue;
          outer[static_cast<std::size_t>(face - 1)].push_back(b);
          outerkeys.push_back(8 * b + face);
        }
  // The second sets: the upper two thirds by number; the first sets are
  // every member.
  const hxint nfrom = nodes / 3, bfrom = bricks / 3;
  std::string text = "nset all = l 1 : " + std::to_string(nodes) + " ;\n";
  text += "nset part = l " + std::to_string(nfrom) + " : " + std::to_string(nodes) + " ;\n";
  text += "nset all - s part\nnset all U s part\ndone\n";
  text += "eset all = lb 1 : " + std::to_string(bricks) + " ;\n";
  text += "eset part = lb " + std::to_string(bfrom) + " : " + std::to_string(bricks) + " ;\n";
  text += "eset all - s part\neset all U s part\ndone\n";
  text += "fset all =";
  for (int face = 1; face <= 6; ++face)
    text += " lb" + std::to_string(face) + "\n" + listtext(outer[static_cast<std::size_t>(face - 1)]);
  text += ";\nfset part =";
  for (int face = 1; face <= 6; ++face) {
    std::vector<hxint> upper;
    for (const hxint b : outer[static_cast<std::size_t>(face - 1)])
      if (b >= bfrom) upper.push_back(b);
    text += " lb" + std::to_string(face) + "\n" + listtext(upper);
  }
  text += ";\nfset all - s part\nfset all or s part\ndone\n";
  {
    FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr || std::fputs(text.c_str(), out) < 0 || std::fclose(out) != 0) std::abort();
  }
  // The three groups of commands, one after the other from the one file.
  const hxint unit = 12;
  if (hx::unitopen(unit, path, {.status = hx::Fstatus::old, .action = hx::Faction::read}) != 0) std::abort();
  hx::input::cmdline.curunit = unit;
  // The commands up to "done", read at the merge prompt's place.
  auto group = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    for (;;) {
      char w[8];
      if (hx::readword(" merge>", w) != hx::Status::ok || hx::wordis(w, "done")) break;
      char name[8];
      const auto c0 = std::chrono::steady_clock::now();
      if (hx::wordis(w, "nset")) hx::nsetcmd();
      else if (hx::wordis(w, "eset")) hx::esetcmd(name);
      else if (hx::wordis(w, "fset")) hx::fsetcmd();
      if (std::getenv("HXBENCH_EACH") != nullptr) std::printf("  %.8s %.4f\n", w, since(c0));
    }
    return since(t0);
  };
  f.nset = group();
  f.eset = group();
  f.fset = group();
  hx::input::cmdline.curunit = hx::termin;
  (void)hx::unitclose(unit);

  // The plain loop: each set's members in a vector, sorted, then the
  // difference and the union with the second set.
  std::vector<hxint> pn, pe, pf;
  const auto t0 = std::chrono::steady_clock::now();
  auto ops = [](hxint lo, hxint hi, hxint from, std::vector<hxint>&& all, std::vector<hxint>& result) {
    std::vector<hxint> part;
    for (hxint v = lo; v <= hi; ++v) part.push_back(v);
    std::sort(all.begin(), all.end());
    std::sort(part.begin(), part.end());
    std::vector<hxint> less;
    std::set_difference(all.begin(), all.end(), part.begin() + (from - lo), part.end(), std::back_inserter(less));
    result.clear();
    std::set_union(less.begin(), less.end(), part.begin() + (from - lo), part.end(), std::back_inserter(result));
  };
  {
    std::vector<hxint> all(static_cast<std::size_t>(nodes));
    for (hxint v = 1; v <= nodes; ++v) all[static_cast<std::size_t>(v - 1)] = v;
    ops(nfrom, nodes, nfrom, std::move(all), pn);
  }
  {
    std::vector<hxint> all(static_cast<std::size_t>(bricks));
    for (hxint v = 1; v <= bricks; ++v) all[static_cast<std::size_t>(v - 1)] = v;
    ops(bfrom, bricks, bfrom, std::move(all), pe);
  }
  {
    std::vector<hxint> all = outerkeys, part;
    for (const hxint k : outerkeys)
      if (k / 8 >= bfrom) part.push_back(k);
    std::sort(all.begin(), all.end());
    std::sort(part.begin(), part.end());
    std::vector<hxint> less;
    std::set_difference(all.begin(), all.end(), part.begin(), part.end(), std::back_inserter(less));
    std::set_union(less.begin(), less.end(), part.begin(), part.end(), std::back_inserter(pf));
  }
  f.plain = since(t0);

  std::vector<hxint> ns = nodemembers("all     ");
  std::sort(ns.begin(), ns.end());
  f.same = ns == pn && brickmembers("all     ") == pe && facemembers("all     ") == pf;
  f.members = static_cast<hxint>(pn.size() + pe.size() + pf.size());
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  // The heap's settings of hx itself, which both sides inherit.
  hx::keepfreedblocks();
  hx::hookinit();
  const std::vector<int> sizes = hxbench::blocksizes(argc, argv, {50, 70, 100});
  const std::string path = "/tmp/hx_bench_namedsets.hx";
  std::printf("%5s %9s %9s %9s %9s %9s %7s %10s\n", "n", "members", "nset s", "eset s", "fset s", "plain s",
              "ratio", "ns/member");
  for (const int n : sizes) {
    Figures best;
    best.nset = best.eset = best.fset = best.plain = 1e300;
    for (int run = 0; run < 3; ++run) {
      const Figures f = onesize(n, path);
      hxbench::check(f.same, "n = %d: the sets differ from the plain loop's", n);
      best.nset = std::min(best.nset, f.nset);
      best.eset = std::min(best.eset, f.eset);
      best.fset = std::min(best.fset, f.fset);
      best.plain = std::min(best.plain, f.plain);
      best.members = f.members;
    }
    const double ours = best.nset + best.eset + best.fset;
    std::printf("%5d %9lld %9.4f %9.4f %9.4f %9.4f %7.2f %10.1f\n", n, static_cast<long long>(best.members),
                best.nset, best.eset, best.fset, best.plain, ours / best.plain,
                ours / static_cast<double>(best.members) * 1e9);
  }
  std::remove(path.c_str());
  return hxbench::answerstatus();
}
