// Signal handling: see signals.h.
#include "core/signals.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/endrun.h"
#include "core/units.h"

namespace hx {

namespace {

enum class Act {
  end,      // the run ends
  goon,     // work continues
  dflstop,  // work continues; the default action is installed again
};

struct Sigrow {
  int sig;
  const char* msg;  // nullptr: nothing printed
  Act act;
};

// Linux x86-64 numbers.
constexpr Sigrow sigtable[] = {
    {1, "Hexmaker : HANGUP signal - goodbye", Act::end},
    {2, "Hexmaker : INTERRUPT signal received", Act::end},
    {3, "Hexmaker : QUIT signal received", Act::end},
    {4, "Hexmaker : Internal Error # 4", Act::end},
    {5, "Hexmaker : Internal Error # 5", Act::end},
    {6, "Hexmaker : ABORT signal received", Act::end},
    {7, "Hexmaker : Unrecoverable Error # 1", Act::end},
    {8, "Hexmaker : Internal Error # 8", Act::end},
    {10, nullptr, Act::goon},
    {11, "Hexmaker : Unrecoverable Error # 2", Act::end},
    {12, nullptr, Act::goon},
    {13, "Hexmaker : Broken Pipe", Act::end},
    {14, nullptr, Act::goon},
    {15, "Hexmaker : TERMINATION signal received", Act::end},
    {17, "Hexmaker : Internal Error # 20", Act::goon},
    {18, "Hexmaker : Execution resuming", Act::goon},
    {20, nullptr, Act::dflstop},
    {21, nullptr, Act::goon},
    {22, nullptr, Act::goon},
    {23, nullptr, Act::goon},
    {24, "Hexmaker : CPU Time Limit Exceeded - Aborting", Act::end},
    {25, "Hexmaker : File Size Limit Exceeded - Aborting", Act::end},
    {26, nullptr, Act::goon},
    {27, "Hexmaker : System Error", Act::end},
    {28, nullptr, Act::goon},
    {29, nullptr, Act::goon},
    {31, "Hexmaker : Internal Error # 12", Act::end},
};

// Faults raised by the instruction that was running: returning from their
// handler would raise them again.
bool synchronous(int sig) {
  return sig == SIGILL || sig == SIGTRAP || sig == SIGBUS || sig == SIGFPE || sig == SIGSEGV ||
         sig == SIGSYS;
}

void say(const char* msg) {
  std::size_t n = std::strlen(msg);
  const char* p = msg;
  while (n > 0) {
    const ssize_t k = ::write(2, p, n);
    if (k < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
  }
}

void install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigfillset(&sa.sa_mask);  // nothing interrupts the handler
  sa.sa_flags = SA_RESTART;
  ::sigaction(sig, &sa, nullptr);
}

// The wait of the interface: while it lasts, a signal that ends the run is
// recorded and wakes it through the pipe.
volatile std::sig_atomic_t waiting = 0;
volatile std::sig_atomic_t pendingend = 0;
int wakepipe[2] = {-1, -1};

}  // namespace

void sighandler(int sig) {
  const int saved = errno;  // the interrupted work may be about to read it
  const Sigrow* row = nullptr;
  for (const Sigrow& r : sigtable)
    if (r.sig == sig) row = &r;
  const char* msg = row != nullptr ? row->msg : "Hexmaker : Unknown System Signal - Aborting";
  const Act act = row != nullptr ? row->act : Act::end;
  if (act == Act::end && runending != 0) {
    if (synchronous(sig)) ::_exit(1);
    return;
  }
  if (msg != nullptr) {
    say(msg);
    say("\n");
  }
  if (act == Act::dflstop) std::signal(sig, SIG_DFL);
  if (act == Act::end && waiting != 0 && !synchronous(sig)) {
    pendingend = 1;
    if (wakepipe[1] >= 0) (void)!::write(wakepipe[1], "x", 1);
    errno = saved;
    return;
  }
  if (act == Act::end) endrunsafe(2);
  errno = saved;
}

void siginit() {
  (void)unitisopen(termout);  // the terminal units exist before any handler runs
  for (int s : {1, 2, 3, 4, 5, 6, 8}) install(s, sighandler);
  if (std::getenv("HX_CORE_DUMP") == nullptr) {
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer build keeps the sanitizer's own handlers for these: its
    // report of the faulting access is what the test run must see.
    install(SIGBUS, sighandler);
    install(SIGSEGV, sighandler);
#endif
    struct rlimit lim;
    if (::getrlimit(RLIMIT_CORE, &lim) == 0) {
      lim.rlim_cur = 0;
      ::setrlimit(RLIMIT_CORE, &lim);
    }
  }
  for (int s : {31, 13, 14, 15, 23, 18, 24, 25, 27, 10, 12}) install(s, sighandler);
  std::signal(SIGTSTP, SIG_DFL);
  std::signal(SIGTTIN, SIG_IGN);
  std::signal(SIGTTOU, SIG_IGN);
}

namespace {
hxint waited = 0;
}  // namespace

hxint timerwaited() { return waited; }

void timerwait(hxint n) {
  if (n <= 0) return;
  waited += n;
  // A plain sleep: no signal disposition is taken over, and a signal that
  // interrupts it only shortens nothing (the rest is slept).
  timespec want{static_cast<time_t>(n / 1000000), static_cast<long>(n % 1000000) * 1000};
  timespec rest{};
  while (::nanosleep(&want, &rest) != 0 && errno == EINTR) want = rest;
}

void sigwaitbegin() {
  if (wakepipe[0] < 0) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
      wakepipe[0] = fds[0];
      wakepipe[1] = fds[1];
    }
  }
  waiting = 1;
}

void sigwaitend() { waiting = 0; }

int sigwakefd() { return wakepipe[0]; }

void sigendcheck() {
  char buf[16];
  if (wakepipe[0] >= 0)
    while (::read(wakepipe[0], buf, sizeof buf) > 0) {
    }
  if (pendingend == 0) return;
  pendingend = 0;
  waiting = 0;
  endrun(2);
}

}  // namespace hx
