// The terminal window of the X layer, without a display: the terminal is
// started without a shell, as PATH finds "xterm", with the command's words
// as its own arguments; a fake terminal first in PATH records them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "gui/x11/xdisplay.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// Up to 30 seconds (a far backstop: a busy machine may start the script late).
std::string waitfor(const std::string& path) {
  for (int k = 0; k < 3000; ++k) {
    if (hxtest::fileexists(path)) {
      std::string t = hxtest::readfile(path);
      if (!t.empty() && t.back() == '\n' && t.find("END\n") != std::string::npos) return t;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

TEST(Xshellwindow, ArgumentVectorWithoutShell) {
  hxtest::Session s;
  hxtest::Tempdir t("hxxterm");
  const std::string log = t.path("args");
  const std::string fake = t.path("xterm");
  hxtest::writefile(fake, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$XTERMLOG\"\necho END >> \"$XTERMLOG\"\n");
  ASSERT_EQ(::chmod(fake.c_str(), 0755), 0);
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  ::setenv("PATH", (t.dir + ":" + path).c_str(), 1);
  ::setenv("XTERMLOG", log.c_str(), 1);
  xsetdisplayname("far:3", 5);
  // Blanks separate the words; a ";" or a "$" is a word's own character.
  const std::string cmd = "ls  -l $HOME;rm x";
  xshellwindow(cmd.data(), static_cast<hxint>(cmd.size()));
  const std::string got = waitfor(log);
  EXPECT_EQ(got,
            "-title\nHexmaker_Shell\n-sb\n-sl\n500\n-font\n9x15bold\n-display\nfar:3\n-e\nls\n-l\n$HOME;rm\nx\nEND\n");
  // A blank command starts a plain terminal.
  ::unlink(log.c_str());
  xshellwindow("   ", 3);
  EXPECT_EQ(waitfor(log), "-title\nHexmaker_Shell\n-sb\n-sl\n500\n-font\n9x15bold\n-display\nfar:3\nEND\n");
  ::setenv("PATH", path.c_str(), 1);
  ::unsetenv("XTERMLOG");
}

}  // namespace
