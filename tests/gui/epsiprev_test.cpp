// The hex rows of the PostScript preview: the size the header reserves and
// the rows written, by width (a row's bytes taken from as many words, the
// last word's spare digits left out), byte order within a word and row
// order; a failed write is reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gui/pictures/epsiprev.h"

namespace {

using namespace hx;

// The rows of the raster written through a pipe, as text.
std::string rows(const std::vector<std::uint32_t>& raster, hxint w, hxint h, hxint& status) {
  int fd[2];
  if (pipe(fd) != 0) return "pipe";
  status = epsprevrows(fd[1], raster.data(), w, h, 32);
  close(fd[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  close(fd[0]);
  return out;
}

TEST(Epsiprev, RowsBySizeAndByteOrder) {
  struct Case {
    hxint w, h;
    std::vector<std::uint32_t> raster;  // ceil(w / 32) words a row
    std::string text;
  } cases[] = {
      // One word, most significant byte first.
      {32, 1, {0x12AB34CDu}, "%12ab34cd\n"},
      // 33 pixels: 5 bytes from 2 words, the second word's last 3 bytes not
      // written; a row text of 12 characters.
      {33, 1, {0x01020304u, 0xA0B0C0D0u}, "%01020304a0\n"},
      // 8 pixels: one byte of the word.
      {8, 1, {0xFF000000u}, "%ff\n"},
      // Two rows of 40 pixels, the first from the top first.
      {40, 2, {0x80000000u, 0x01000000u, 0x00000001u, 0xFE000000u}, "%8000000001\n%00000001fe\n"},
  };
  for (const Case& c : cases) {
    hxint status = -1;
    const std::string got = rows(c.raster, c.w, c.h, status);
    EXPECT_EQ(status, 0) << c.w;
    EXPECT_EQ(got, c.text) << c.w;
    // The room reserved in the header is what the rows take.
    EXPECT_EQ(epsprevsize('M', c.w, c.h, 1), static_cast<hxint>(got.size())) << c.w;
  }
  // The widest preview (512 pixels) gives rows of 130 characters.
  const std::vector<std::uint32_t> wide(16 * 3, 0xFFFFFFFFu);
  hxint status = -1;
  const std::string got = rows(wide, 512, 3, status);
  EXPECT_EQ(got.size(), 3u * 130u);
  EXPECT_EQ(got.substr(0, 130), "%" + std::string(128, 'f') + "\n");
  EXPECT_EQ(epsprevsize('M', 512, 3, 1), 3 * 130);
}

TEST(Epsiprev, AFailedWriteIsReported) {
  int fd[2];
  ASSERT_EQ(pipe(fd), 0);
  close(fd[0]);
  close(fd[1]);
  const std::uint32_t word = 0;
  EXPECT_EQ(epsprevrows(fd[1], &word, 8, 1, 32), 1);  // a closed descriptor
}

}  // namespace
