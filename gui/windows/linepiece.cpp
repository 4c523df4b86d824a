// The pieces of a long command text: see linepiece.h.
#include "gui/windows/linepiece.h"

namespace hx {

std::size_t linepiece(std::string_view rest) {
  if (rest.size() <= piecemax) return rest.size();
  const std::size_t blank = rest.substr(0, piecemax).rfind(' ');
  return blank == std::string_view::npos ? piecemax : blank + 1;
}

}  // namespace hx
