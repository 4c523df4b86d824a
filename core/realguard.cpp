// The reals of the decks: see realguard.h.
#include "core/realguard.h"

#include <atomic>
#include <cmath>
#include <mutex>

namespace hx {

namespace {

// Keeps the first bad real met while a guard lives, its details under a lock and an atomic flag
// beside them for a check without locking. Guards are counted, so overlapping ones work.
std::atomic<int> guards{0};
std::atomic<bool> refused{false};
std::mutex refusallock;
Realrefusal refusal;
Realcardname cardname = nullptr;

}  // namespace

Realguard::Realguard() { guards.fetch_add(1, std::memory_order_relaxed); }
Realguard::~Realguard() { guards.fetch_sub(1, std::memory_order_relaxed); }

bool realguarded() { return guards.load(std::memory_order_relaxed) > 0; }

bool realrefuse(double v, std::string_view field) {
  if (!realguarded()) return false;
  const std::lock_guard<std::mutex> hold(refusallock);
  // Later refusals still return true but leave the first one's details.
  if (!refusal.any) {
    refusal.any = true;
    // NaN is tested first: NaN < 0 is false, which would name it "Infinity".
    refusal.value = std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity";
    refusal.field = std::string(field);
    // Runs with refusallock held, so the callback must not call realrefuse or realrefusaltake.
    refusal.card = cardname != nullptr ? cardname() : std::string();
  }
  refused.store(true, std::memory_order_relaxed);
  return true;
}

Realrefusal realrefusaltake() {
  const std::lock_guard<std::mutex> hold(refusallock);
  Realrefusal r = refusal;
  refusal = Realrefusal{};
  refused.store(false, std::memory_order_relaxed);
  return r;
}

bool realrefused() { return refused.load(std::memory_order_relaxed); }

void setrealcardname(Realcardname fn) { cardname = fn; }

}  // namespace hx
