// Tables kept beside the work space's arrays whose words it counts as its
// own (wacharge): a foreign mesh reader's records and maps grow as far as
// the work space could grow, and a block beyond it ends the run with the
// work space's report, naming its words, as an array's growth does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/workspace.h"

namespace hx {

// The words of a block of n objects of size bytes each, saturated.
constexpr hxint wabytewords(std::size_t n, std::size_t size) {
  return n > static_cast<std::size_t>(INT64_MAX) / (size == 0 ? 1 : size) ? INT64_MAX
                                                                           : static_cast<hxint>((n * size + 7) / 8);
}

// An allocator whose blocks are charged to the work space while they live.
template <class T>
struct Wacounted {
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  Wacounted() = default;
  template <class U>
  Wacounted(const Wacounted<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(wachargednew(wabytewords(n, sizeof(T)), n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { wachargeddelete(p, wabytewords(n, sizeof(T))); }
  friend bool operator==(const Wacounted&, const Wacounted&) { return true; }
};

template <class T>
using Wavector = std::vector<T, Wacounted<T>>;
template <class K, class V, class H = std::hash<K>>
using Wahashmap = std::unordered_map<K, V, H, std::equal_to<K>, Wacounted<std::pair<const K, V>>>;
template <class K, class V>
using Wamap = std::map<K, V, std::less<K>, Wacounted<std::pair<const K, V>>>;

// Words charged by hand, for a table that takes its blocks itself: given
// back when it goes (a move hands them over).
class Wacharge {
 public:
  Wacharge() = default;
  Wacharge(const Wacharge&) = delete;
  Wacharge& operator=(const Wacharge&) = delete;
  Wacharge(Wacharge&& o) noexcept : words_(o.words_) { o.words_ = 0; }
  Wacharge& operator=(Wacharge&& o) noexcept {
    if (this != &o) {
      wadischarge(words_);
      words_ = o.words_;
      o.words_ = 0;
    }
    return *this;
  }
  ~Wacharge() { wadischarge(words_); }
  void add(hxint c) {
    wacharge(c, 0);
    words_ += c;
  }
  hxint words() const { return words_; }

 private:
  hxint words_ = 0;
};

}  // namespace hx
