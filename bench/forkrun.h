// A benchmark run in a child process of its own, so that its peak memory
// and its set-up belong to that run alone.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

}  // namespace hxbench
