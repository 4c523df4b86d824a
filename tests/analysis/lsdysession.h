// Whole runs of LS-DYNA material commands for the tests, and the tests'
// own reader of the material records they leave.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "analysis/materials/lsdymat.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/session.h"

namespace lsdysession {

using hx::hxint;

// Word k of material m's record and header.
inline double w(hxint m, hxint k) { return hx::wareal(hx::wa::matparams, 240 * (m - 1) + k); }
inline hxint h(hxint m, hxint k) { return hx::waint(hx::wa::matheader, 11 * (m - 1) + k); }
inline std::string title(hxint m) { return std::string(hx::trimmed(hx::mattitles.text[m - 1], 80)); }
// Material m's whole 80-column title line, and a text padded to one.
inline std::string line(hxint m) { return std::string(hx::mattitles.text[m - 1], 80); }
inline std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

// The commands after the code word (the code whose material commands they
// are: "dyna3d", "lsnike3d" ...), then "end" where end; the state stays for
// check. The run's exit status, output and journal.
struct Coderun {
  int status = -1;
  std::string out;
  std::string journal;
};
inline Coderun coderun(const std::string& code, const std::string& commands, bool end = true,
                       const std::string& name = "case.hx") {
  hx::analysis::mattitles = hx::Mattitles{};
  hxtest::Hxrun r;
  r.put(name, code + "\n" + commands + (end ? "\nend\n" : "\n"));
  Coderun res;
  res.status = r.run({"-nogui", "i=" + name});
  res.out = r.out;
  res.journal = r.file("hsave");
  return res;
}

// Runs the commands (after "lsdyna keyword") to the end of the file; the
// state stays for check. The run's exit status and output are returned.
struct Result {
  int status = -1;
  std::string out;
};
inline Result session(const std::string& commands, bool ends = true) {
  hx::analysis::mattitles = hx::Mattitles{};
  hx::analysis::eostitles = hx::Eostitles{};
  hx::analysis::matfailflag = 0;
  hx::dynareset();
  hxtest::Hxrun r;
  r.put("case.hx", "lsdyna keyword\n" + commands + (ends ? "\nend\n" : "\n"));
  Result res;
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}

// The command file of the end-to-end case name run as it stands, with the
// material titles cleared first; its exit status.
inline int runcase(const std::string& src, const std::string& name) {
  const std::string text = hxtest::readfile(src + "/tests/cases/" + name + "/case.hx");
  EXPECT_FALSE(text.empty()) << name;
  hx::analysis::mattitles = hx::Mattitles{};
  hxtest::Hxrun r;
  r.put("case.hx", text);
  return r.run({"-nogui", "i=case.hx"});
}

}  // namespace lsdysession
