// The real fields of the DYNA3D, NIKE3D and ALE3D decks: see deckreals.h.
#include "output/deckreals.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "core/codetable.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "input/message.h"
#include "output/figurekeep.h"

namespace hx {

namespace {

// The cards with values not set, in the order first met: a handful at most.
struct Unset {
  std::string card;
  hxint count = 0, ints = 0;  // ints: of them in integer fields
};
std::vector<Unset> unsets;
// The notes (unsets', keepfield's) of the cards made on the work threads.
std::mutex notes;

// The field kept last on a thread: the cards of a node or element each
// (initial velocities, beam sections) mostly repeat one value, whose field
// is kept once. A value noted for its warning is never taken from here.
struct Lastkept {
  double v = 0.0;
  int w = 0;
  char given[40] = {}, kept[40] = {};
  bool quiet = false;  // kept with nothing noted
};
thread_local Lastkept last;

void noteunset(std::string_view card, bool integer) {
  const std::lock_guard<std::mutex> lock(notes);
  auto at = std::find_if(unsets.begin(), unsets.end(), [&](const Unset& u) { return u.card == card; });
  if (at == unsets.end()) at = unsets.insert(unsets.end(), Unset{std::string(card), 0, 0});
  ++at->count;
  at->ints += integer ? 1 : 0;
}

}  // namespace

void keepreal(char* field, int w, double v, std::string_view card) {
  const auto n = static_cast<std::size_t>(w);
  Lastkept& k = last;
  const bool memo = n <= sizeof k.given;
  if (memo && k.quiet && k.w == w && std::bit_cast<std::uint64_t>(k.v) == std::bit_cast<std::uint64_t>(v) &&
      std::memcmp(k.given, field, n) == 0) {
    std::memcpy(field, k.kept, n);
    return;
  }
  if (v == unsetreal) {
    std::fill(field, field + w, ' ');
    noteunset(card, false);
    return;
  }
  if (!memo) {
    const std::lock_guard<std::mutex> lock(notes);
    keepfield(field, w, v, Realform::letter, card);
    return;
  }
  k.quiet = false;
  std::memcpy(k.given, field, n);
  std::memcpy(k.kept, field, n);
  if (keepfigures(k.kept, w, v, Realform::letter) > figurelimit) {
    // Said after the writer: kept again through the notes.
    const std::lock_guard<std::mutex> lock(notes);
    keepfield(field, w, v, Realform::letter, card);
    return;
  }
  std::memcpy(field, k.kept, n);
  k.v = v;
  k.w = w;
  k.quiet = true;
}

std::string keptreal(void (*format)(char*, double), int w, double v, std::string_view card) {
  char f[40];
  format(f, v);
  keepreal(f, w, v, card);
  return std::string(f, static_cast<std::size_t>(w));
}

hxint unsetint(hxint (*toint)(double), double v, std::string_view card) {
  if (v != unsetreal) return toint(v);
  noteunset(card, true);
  return 0;
}

std::string keptreal10(double v, std::string_view card) { return keptreal(realfmt10, 10, v, card); }

std::string keptpe(double v, int w, int d, std::string_view card) {
  char f[40];
  w = std::clamp(w, 1, 40);
  putpe(f, v, w, d);
  keepreal(f, w, v, card);
  return std::string(f, static_cast<std::size_t>(w));
}

void unsetwarn() {
  const Codedesc* const code = codedesc(parmget(parm::outcode));
  const std::string_view deck = code != nullptr ? code->title : "chosen";
  for (const Unset& u : unsets) {
    const bool one = u.count == 1;
    const std::string how = u.ints == 0          ? (one ? "its field is left blank" : "their fields are left blank")
                            : u.ints == u.count ? (one ? "its integer field is written 0" : "their integer fields are written 0")
                                                : "their fields are left blank, the integer ones written 0";
    putwarnlong(" warning - " + (one ? std::string("1 value") : std::to_string(u.count) + " values") + " of the " +
                std::string(deck) + " deck's " + u.card + " cards " + (one ? "is" : "are") + " not set: " + how);
  }
  unsets.clear();
}

void unsetreset() { unsets.clear(); }

}  // namespace hx
