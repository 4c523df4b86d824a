// Test helpers: what the program writes to a descriptor (the terminal output
// or standard error) while a piece of code runs, split into lines.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/runmode.h"
#include "core/units.h"

namespace hxtest {

// Runs f with descriptor fd sent to a temporary file; returns the lines
// written. status is the exit status when f ended the run, else -1.
inline std::vector<std::string> capturefd(int fd, const std::function<void()>& f, int& status) {
  std::fflush(nullptr);
  char templ[] = "/tmp/hxcapture.XXXXXX";
  const int tmp = ::mkstemp(templ);
  ::unlink(templ);
  const int saved = ::dup(fd);
  ::dup2(tmp, fd);
  status = -1;
  try {
    f();
  } catch (const hx::RunEnd& end) {
    status = end.status;
  }
  std::fflush(nullptr);
  ::dup2(saved, fd);
  ::close(saved);
  std::string all;
  char buf[4096];
  ::lseek(tmp, 0, SEEK_SET);
  for (ssize_t k; (k = ::read(tmp, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(k));
  ::close(tmp);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '\n') {
      lines.push_back(all.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < all.size()) lines.push_back(all.substr(start));
  return lines;
}

inline std::vector<std::string> capturestdout(const std::function<void()>& f, int& status) {
  return capturefd(1, f, status);
}
// The terminal output's lines of f, whatever its status.
inline std::vector<std::string> stdoutlines(const std::function<void()>& f) {
  int status = 0;
  return capturefd(1, f, status);
}
// The lines the message printer writes to the terminal while f runs (no
// interface: straight to the standard output, flushed at the end).
inline std::vector<std::string> msglines(const std::function<void()>& f) {
  hx::setguiflag(0);
  auto out = stdoutlines([&] {
    f();
    (void)hx::unitflush(hx::termout);
  });
  hx::setguiflag(1);
  return out;
}

}  // namespace hxtest
