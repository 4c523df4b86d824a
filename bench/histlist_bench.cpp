// The part history listing of a block part of 10,000 recorded commands (a
// deletion, a constraint, a material and a spacing over boxes that move
// through the part, every tenth command deactivated): the history table
// rebuilt from the recorded-command lists and written to "hxhist"
// (precdescribe for the listing), against a plain loop in the same run that
// walks the same records and writes one row a command of std::string
// columns (state, number, word, region, arguments). Both must list every
// command once, with the same word and state.
//
//   bench_histlist_bench [commands]      (default 10000)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/hxrun.h"
#include "core/numfield.h"
#include "core/units.h"
#include "part/histtable.h"
#include "part/precstore.h"

namespace {

using hx::hxint;

constexpr hxint histunit = 22;

const char* const words[4] = {"de", "b", "mt", "res"};

// Command c (from 0) of the part: its text.
std::string command(hxint c) {
  const hxint i = 1 + c % 9, j = 1 + (c / 9) % 9, k = 1 + (c / 81) % 9;
  const std::string box = std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k) + " " +
                          std::to_string(i + 1) + " " + std::to_string(j + 1) + " " + std::to_string(k + 1);
  switch (c % 4) {
    case 0: return "de " + box;
    case 1: return "b " + box + " dx 1 dz 1 ;";
    case 2: return "mt " + box + " " + std::to_string(1 + c % 7);
    default: return "res " + box + " i 1.5";
  }
}

struct Row {
  std::string word, state;
};

// The plain rows: the records of the four lists by command number, each
// a line of std::string columns, written to the file.
std::map<hxint, Row> plainrows(const char* path) {
  std::map<hxint, Row> rows;
  std::vector<std::string> lines;
  const hx::Plist lists[4] = {hx::Plist::deletes, hx::Plist::cons, hx::Plist::props, hx::Plist::spacing};
  for (int l = 0; l < 4; ++l)
    for (const hx::Precitem r : hx::precrecords(lists[l])) {
      const hxint signednum = hx::precrecnumber(lists[l], r.pos);
      const hxint num = signednum < 0 ? -signednum : signednum;
      std::string region = "region";
      for (hxint w = 0; w < 6; ++w) region += " " + std::to_string(hx::precword(r.pos, hx::Regionw::lo + w));
      std::string args;
      if (lists[l] == hx::Plist::props) args = std::to_string(hx::precword(r.pos, hx::Propw::mat));
      if (lists[l] == hx::Plist::spacing) {
        char f[13] = {};
        hx::realfmt12(f, hx::precword(r.pos, hx::Spacingw::value));
        args = "i " + std::string(f);
      }
      if (lists[l] == hx::Plist::cons) args = "dx 1 dz 1 ;";
      Row& row = rows[num];
      row.word = words[l];
      row.state = signednum < 0 ? "deactivated" : "active";
      lines.push_back(row.word + " " + region + " " + args + "   c " + std::to_string(num) + " " + row.state);
    }
  std::ofstream out(path);
  for (const std::string& s : lines) out << s << '\n';
  return rows;
}

// The listing's rows of the last part in "hxhist": command number to word
// and state.
std::map<hxint, Row> listedrows(const char* path) {
  std::map<hxint, Row> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t c = line.find("   c ");
    if (c == std::string::npos) continue;
    std::istringstream w(line.substr(0, c)), tail(line.substr(c + 5));
    Row r;
    hxint num = 0;
    w >> r.word;
    tail >> num >> r.state;
    rows[num] = r;
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const hxint n = argc > 1 ? std::atol(argv[1]) : 10000;
  // Ten reduced indices a direction, each a full index.
  std::string list, coords;
  for (int r = 1; r <= 10; ++r) {
    list += std::to_string(r) + " ";
    coords += std::to_string(r - 1) + " ";
  }
  std::string text = "block " + list + ";" + list + ";" + list + ";" + coords + coords + coords + "\n";
  for (hxint c = 0; c < n; ++c) text += command(c) + "\n";
  for (hxint c = 0; c < n; c += 10) text += "decmd " + std::to_string(c + 2) + "\n";
  // The part ends with the file: its records and region store stay.
  const hxbench::Rundir run("histlist", text);
  if (!run.ok()) return 2;
  if (const int st = hxbench::controlrun(); st != 0) {
    std::fprintf(stderr, "the run ended with status %d\n", st);
    return 3;
  }
  hx::Fopen how;
  how.status = hx::Fstatus::replace;
  if (hx::unitopen(histunit, "hxhist", how) != 0) return 4;
  const double listing = hxbench::seconds([] { hx::precdescribe(hx::Histmode::listing); });
  (void)hx::unitclose(histunit);
  std::map<hxint, Row> plain;
  const double base = hxbench::seconds([&] { plain = plainrows("plain.rows"); });
  const std::map<hxint, Row> listed = listedrows("hxhist");
  hxbench::check(static_cast<hxint>(plain.size()) == n, "%zu plain rows for %lld commands", plain.size(),
                 static_cast<long long>(n));
  hxbench::check(listed.size() == plain.size(), "%zu commands listed, %zu plain rows", listed.size(), plain.size());
  hxint differ = 0;
  for (const auto& [num, row] : plain) {
    const auto it = listed.find(num);
    if (it == listed.end() || it->second.word != row.word || it->second.state != row.state) ++differ;
  }
  hxbench::check(differ == 0, "%lld commands listed with another word or state", static_cast<long long>(differ));
  std::printf("History listing of %lld recorded commands; best of three, seconds.\n", static_cast<long long>(n));
  std::printf("%12s %12s %8s\n", "listing", "plain rows", "ratio");
  std::printf("%12.4f %12.4f %8.2f\n", listing, base, listing / base);
  (void)std::remove("plain.rows");
  return hxbench::answerstatus();
}
