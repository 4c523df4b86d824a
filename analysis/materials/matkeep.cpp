// The definitions a material number had under another code's command: see
// matkeep.h.
#include "analysis/materials/matkeep.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

namespace {

// A definition kept aside: its code, number, words and title, and when it
// was kept (the latest of a deck's codes is the one it takes).
struct Kept {
  Outcode code = Outcode::none;
  hxint m = 0;
  std::array<hxint, matheaderwords> head{};
  std::array<std::int64_t, matparamwords> params{};
  std::array<char, 80> title{};
  hxint order = 0;
};
std::vector<Kept> kept;
hxint order = 0;

// The header words that stay with the number whatever code defines it: the
// pictures' (display flag, colour stamp), and the brick edge of the
// thermal decks, which TOPAZ3D's material takes from DYNA3D's of the same
// number by design.
bool pictureword(hxint k) {
  return k == static_cast<hxint>(Matint::display) || k == static_cast<hxint>(Matint::colour) ||
         k == static_cast<hxint>(Matint::thickrule);
}

bool held(hxint m) {
  return m >= 1 && walen(wa::matheader) >= wawords(m, matheaderwords) &&
         walen(wa::matparams) >= wawords(m, matparamwords);
}

// The words of slot m into k, or k's into the slot (a definition's words
// alone: the pictures' header words and the explode offset stay).
void take(hxint m, Kept& k) {
  for (hxint w = 1; w <= matheaderwords; ++w) k.head[static_cast<std::size_t>(w - 1)] = waint(wa::matheader, matheaderwords * (m - 1) + w);
  const Wapin pin;
  std::memcpy(k.params.data(), wordptr(wabase(wa::matparams) + matparamwords * (m - 1)), sizeof(std::int64_t) * matparamwords);
  pin.check();
  if (const char* t = mattitleline(m); t != nullptr) std::memcpy(k.title.data(), t, 80);
}
void give(hxint m, const Kept& k) {
  for (hxint w = 1; w <= matheaderwords; ++w)
    if (!pictureword(w)) wasetint(wa::matheader, matheaderwords * (m - 1) + w, k.head[static_cast<std::size_t>(w - 1)]);
  const Wapin pin;
  std::memcpy(wordptr(wabase(wa::matparams) + matparamwords * (m - 1)), k.params.data(),
              sizeof(std::int64_t) * (matparamwords - matkeptwords));
  pin.check();
  if (char* t = mattitleline(m); t != nullptr) std::memcpy(t, k.title.data(), 80);
}

Outcode lastcode(hxint m) {
  const std::span<const Outcode> c = matcodelist();
  return m >= 1 && m <= static_cast<hxint>(c.size()) ? c[static_cast<std::size_t>(m - 1)] : Outcode::none;
}

}  // namespace

void matkeepswitch(hxint m, Outcode next) {
  const Outcode last = lastcode(m);
  if (last == Outcode::none || last == next || !held(m)) return;
  // The other code's definition aside, replacing one it kept before.
  std::erase_if(kept, [&](const Kept& k) { return k.m == m && k.code == last; });
  Kept k;
  k.code = last;
  k.m = m;
  take(m, k);
  k.order = ++order;
  kept.push_back(k);
  // next's own definition back, else an empty slot.
  const auto own = std::find_if(kept.begin(), kept.end(), [&](const Kept& x) { return x.m == m && x.code == next; });
  if (own != kept.end()) {
    give(m, *own);
    kept.erase(own);
    return;
  }
  Kept empty;
  std::fill(empty.title.begin(), empty.title.end(), ' ');
  give(m, empty);
}

void Keptitles::put(hxint m, const std::array<char, 80>& title) {
  char* t = mattitleline(m);
  if (t == nullptr) return;
  std::array<char, 80> own{};
  std::memcpy(own.data(), t, 80);
  saved_.emplace_back(m, own);
  std::memcpy(t, title.data(), 80);
}

Keptitles::~Keptitles() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
    if (char* t = mattitleline(it->first); t != nullptr) std::memcpy(t, it->second.data(), 80);
}

bool matkeptview(Mergedmats& mats, Outcode deck, std::span<const Outcode> own, std::vector<hxint>& headers,
                 std::vector<std::int64_t>& params, std::vector<Outcode>& codes, Keptitles* titles) {
  if (kept.empty()) return false;
  const auto ours = [&](Outcode c) { return c == deck || std::find(own.begin(), own.end(), c) != own.end(); };
  bool copied = false;
  for (hxint m = 1; m <= mats.count; ++m) {
    const Outcode last = m <= static_cast<hxint>(mats.codes.size()) ? mats.codes[static_cast<std::size_t>(m - 1)] : Outcode::none;
    if (last == Outcode::none || last == deck) continue;
    // The deck's own code's definition first, else (where the number is
    // not its family's) the latest of its family's.
    const Kept* best = nullptr;
    for (const Kept& k : kept)
      if (k.m == m && k.code == deck) best = &k;
    if (best == nullptr && !ours(last))
      for (const Kept& k : kept)
        if (k.m == m && ours(k.code) && (best == nullptr || k.order > best->order)) best = &k;
    if (best == nullptr) continue;
    if (!copied) {
      headers.assign(mats.headers.begin(), mats.headers.end());
      params.assign(mats.params.begin(), mats.params.end());
      codes.assign(mats.codes.begin(), mats.codes.end());
      copied = true;
    }
    const auto h = static_cast<std::size_t>(matheaderwords * (m - 1)), p = static_cast<std::size_t>(matparamwords * (m - 1));
    for (std::size_t w = 0; w < static_cast<std::size_t>(matheaderwords); ++w)
      if (!pictureword(static_cast<hxint>(w) + 1)) headers[h + w] = best->head[w];
    std::copy_n(best->params.begin(), matparamwords - matkeptwords, params.begin() + static_cast<std::ptrdiff_t>(p));
    codes[static_cast<std::size_t>(m - 1)] = best->code;
    if (titles != nullptr) titles->put(m, best->title);
  }
  if (!copied) return false;
  mats.headers = headers;
  mats.params = params;
  mats.codes = codes;
  return true;
}

void matkeepreset() {
  kept.clear();
  order = 0;
}

}  // namespace hx
