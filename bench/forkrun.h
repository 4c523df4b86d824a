// A benchmark run in a child process of its own, so that its peak memory
// and its set-up belong to that run alone.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace hxbench {

// Runs child(fd) in a child process, which writes its figures r (a plain
// record) to fd and answers its exit status; true when the figures came
// back whole and the child ended with 0.
template <class R, class F>
bool forked(R& r, F child) {
  int p[2];
  if (::pipe(p) != 0) return false;
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(p[0]);
    std::_Exit(child(p[1]));
  }
  ::close(p[1]);
  const bool got = ::read(p[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
  ::close(p[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  return got && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// Runs the command argv (its first word a program looked up in PATH) and
// answers what it wrote on its standard output; its wait status in *status
// when asked for (not 0 when it could not be run).
inline std::string captured(const std::vector<std::string>& argv, int* status = nullptr) {
  if (status != nullptr) *status = -1;
  int p[2];
  if (argv.empty() || ::pipe(p) != 0) return "";
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(p[1], 1);
    ::close(p[0]), ::close(p[1]);
    std::vector<char*> a;
    for (const std::string& w : argv) a.push_back(const_cast<char*>(w.c_str()));
    a.push_back(nullptr);
    ::execvp(a[0], a.data());
    std::_Exit(127);
  }
  ::close(p[1]);
  std::string out;
  char buf[4096];
  for (ssize_t r; (r = ::read(p[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(r));
  ::close(p[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  if (status != nullptr) *status = st;
  return out;
}

}  // namespace hxbench
