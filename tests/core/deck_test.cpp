// The deck's text buffer.
#include <gtest/gtest.h>

#include <string_view>

#include "core/deck.h"

namespace {

using namespace hx;

// An empty text (a view with no storage) puts its line end only, and an
// empty block nothing, also into a deck that holds no buffer yet.
TEST(Deck, EmptyTexts) {
  Deck fresh(13);
  fresh.text(std::string_view{});
  EXPECT_EQ(fresh.bytes(), 0u);
  Deck d(13);
  d.line(std::string_view{});
  d.text(std::string_view{});
  d.line("*END");
  EXPECT_EQ(d.bytes(), 6u);
  std::string_view held(d.room(0) - 6, 6);
  EXPECT_EQ(held, "\n*END\n");
}

// A heading dropped while it is held leaves the text as before it; a mark
// outside what is held drops nothing.
TEST(Deck, DropSince) {
  Deck d(13);
  d.line("A");
  const std::size_t mark = d.bytes();
  d.line("$ heading");
  EXPECT_TRUE(d.dropsince(mark));
  EXPECT_EQ(d.bytes(), mark);
  d.line("B");
  EXPECT_EQ(std::string_view(d.room(0) - 4, 4), "A\nB\n");
  EXPECT_FALSE(d.dropsince(d.bytes() + 1));
  EXPECT_EQ(d.bytes(), 4u);
}

}  // namespace
