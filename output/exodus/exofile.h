// The EXODUS II file as the writer makes it: the one wrapper over the
// ExodusII library, which alone includes its header. A file is created
// with clobber mode and 8-byte words under the name it is given and closed
// on every path (its destructor closes a file still open). Each operation
// returns false when the library reports an error; the writer says which.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The object kinds of the properties and sets.
enum class Exoobj { elemblock = 1, nodeset = 2, sideset = 3 };

class Exofile {
 public:
  Exofile() = default;
  ~Exofile();
  Exofile(const Exofile&) = delete;
  Exofile& operator=(const Exofile&) = delete;

  [[nodiscard]] bool create(const std::string& path);
  [[nodiscard]] bool init(std::string_view title, hxint nodes, hxint elements, hxint blocks, hxint nodesets,
                          hxint sidesets);
  [[nodiscard]] bool coords(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z);
  [[nodiscard]] bool coordnames();
  [[nodiscard]] bool block(hxint id, std::string_view type, hxint count, hxint nodes, hxint attributes);
  [[nodiscard]] bool propnames(Exoobj kind, const std::vector<std::string>& names);
  [[nodiscard]] bool prop(Exoobj kind, hxint id, const std::string& name, hxint value);
  // The names of every object of a kind, in the order they were defined
  // (the names readers show them by).
  [[nodiscard]] bool names(Exoobj kind, const std::vector<std::string>& names);
  [[nodiscard]] bool connect(hxint id, const std::vector<int>& conn);
  [[nodiscard]] bool attributes(hxint id, const std::vector<double>& values);
  // The names of the attributes of element block id, one an attribute.
  [[nodiscard]] bool attrnames(hxint id, const std::vector<std::string>& names);
  [[nodiscard]] bool nodesetparam(hxint id, hxint count, hxint factors);
  [[nodiscard]] bool nodeset(hxint id, const std::vector<int>& nodes);
  [[nodiscard]] bool nodesetfactors(hxint id, const std::vector<double>& factors);
  [[nodiscard]] bool sidesetparam(hxint id, hxint count, hxint factors);
  [[nodiscard]] bool sideset(hxint id, const std::vector<int>& elems, const std::vector<int>& sides);
  [[nodiscard]] bool sidesetfactors(hxint id, const std::vector<double>& factors);
  // Closes the file; false when the library reports an error.
  [[nodiscard]] bool close();
  bool isopen() const { return id_ >= 0; }

 private:
  int id_ = -1;
};

}  // namespace hx
