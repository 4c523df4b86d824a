// Runs the control phase of hx on a command file inside the test process and
// keeps the run's scratch files open afterwards, so that a test can read the
// nodes and elements the parts stored (the node pages, the brick, face and
// nodal-condition records) as the merge phase would.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/nodescratch.h"
#include "core/ossvc.h"
#include "core/scratchrec.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"
#include "part/meshcounts.h"
#include "tests/support/session.h"

namespace hxtest {

struct Partrun : Tempdir {
  std::string out;  // terminal output
  int status = -1;  // exit status when the run ended, -1 when it reached "merge"
  std::vector<double> x, y, z;
  std::vector<hx::hxint> code;

  Partrun() : Tempdir("hxpart") {}

  // Runs "hx -nogui i=case.hx" up to the merge phase (or the end of the run);
  // setup, when given, runs once the run has started, before the commands.
  // With terminal the commands are typed at the terminal instead ("hx
  // -nogui"), where a refused command reports and the run goes on.
  int run(const std::string& commands, const std::function<void()>& setup = {},
          bool terminal = false) {
    resetreader();
    writefile(path("case.hx"), commands);
    std::vector<std::string> words{"hx", "-nogui", "i=case.hx"};
    if (terminal) words.pop_back();
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    hx::setprogargs(static_cast<int>(words.size()), argv.data());
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr) std::abort();
    if (::chdir(dir.c_str()) != 0) std::abort();
    writefile(".stdin", terminal ? commands : "");
    status = runterminal(".stdin", ".stdout", [&setup] {
      hx::runstart();
      if (setup) setup();
      hx::controlphase(hx::runstate.cmdword);
      hx::scrndflushraw();
    });
    out = readfile(".stdout");
    if (::chdir(cwd) != 0) std::abort();
    hx::setprogargs(0, nullptr);
    readnodes();
    return status;
  }

  void readnodes() {
    const auto n = static_cast<std::size_t>(hx::mesh.nnode) + 1;
    x.assign(n, 0.0);
    y.assign(n, 0.0);
    z.assign(n, 0.0);
    code.assign(n, 0);
    if (status == -1 && hx::mesh.nnode > 0)
      hx::scrndreadall(x.data() + 1, y.data() + 1, z.data() + 1, code.data() + 1, 1);
  }
  std::vector<hx::hxint> brick8(hx::hxint n) const {
    std::vector<hx::hxint> r(10);
    hx::scrbr8getn(n, r.data());
    return r;
  }
  std::vector<hx::hxint> face4(hx::hxint n) const {
    std::vector<hx::hxint> r(17);
    hx::scrfc4getn(n, r.data());
    return r;
  }
};

}  // namespace hxtest
