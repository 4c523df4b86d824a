// The EPS binary header and the TIFF preview: see tiffprev.h.
#include "graphics/devices/tiffprev.h"

#include <bit>

#include "core/ossvc.h"
#include "core/textfmt.h"

namespace hx {

namespace {

// The TIFF field type codes for SHORT, LONG and ASCII values.
constexpr hxint tshort = 3, tlong = 4, tascii = 2;
constexpr std::string_view description = "Hexmaker Preview", software = "Hexmaker";

// 0x0102 is written as 01 02 when big is true and as 02 01 otherwise.
void put16(std::vector<unsigned char>& out, bool big, std::uint32_t v) {
  const unsigned char b0 = static_cast<unsigned char>(v & 0xff), b1 = static_cast<unsigned char>(v >> 8 & 0xff);
  if (big) {
    out.push_back(b1);
    out.push_back(b0);
  } else {
    out.push_back(b0);
    out.push_back(b1);
  }
}

void put32(std::vector<unsigned char>& out, bool big, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) {
    const int shift = big ? 8 * (3 - k) : 8 * k;
    out.push_back(static_cast<unsigned char>(v >> shift & 0xff));
  }
}

// An ASCII value of n characters takes 2 (n div 2) + 2 bytes: its
// characters, a zero and, for even n, one more zero.
hxint asciicount(std::string_view s) { return 2 * (static_cast<hxint>(s.size()) / 2) + 2; }

// Must append exactly asciicount(s) bytes, because the offsets of the values behind it were
// computed from that count. "Hexmaker" has 8 characters and takes 10 bytes; the even length keeps
// the following values on even offsets.
void putascii(std::vector<unsigned char>& out, std::string_view s) {
  out.insert(out.end(), s.begin(), s.end());
  for (hxint k = static_cast<hxint>(s.size()); k < asciicount(s); ++k) out.push_back(0);
}

// Must equal the number of ifdentry calls in prevtiffbytes, where the date alone is optional.
hxint entries(std::string_view date) { return date.empty() ? 14 : 15; }

// Rows are whole 32-bit words, as in the raster: a width of 100 takes 4 words, 16 bytes a row.
hxint imagebytes(hxint w, hxint h) { return 4 * ((w + 31) / 32) * h; }

// 4 h bytes are the strip offsets and 2 h the strip byte counts. From 16 rows up neither table
// would fit into the four value bytes of an entry, so both are kept here.
hxint dataarea(hxint h, std::string_view date) {
  hxint n = asciicount(description) + 4 * h + 2 * h + asciicount(software);
  if (!date.empty()) n += asciicount(date);
  return n;
}

}  // namespace

// Any setting other than 1 and 2 means the machine's own order.
bool tiffbigendian(hxint byteorder) {
  if (byteorder == 1) return false;
  if (byteorder == 2) return true;
  return std::endian::native == std::endian::big;
}

// Zero-filled fields give the fixed 19 characters that DateTime requires, 20 bytes with the
// closing zero.
std::string tiffdate(hxint year, hxint month, hxint day, hxint hour, hxint minute, hxint second) {
  return fmtiz(year, 4) + ":" + fmtiz(month, 2) + ":" + fmtiz(day, 2) + " " + fmtiz(hour, 2) + ":" +
         fmtiz(minute, 2) + ":" + fmtiz(second, 2);
}

hxint prevsize(hxint w, hxint h, std::string_view date) {
  // 14 is the 8-byte header, the 2-byte entry count and the 4-byte link behind the entries. A
  // dated 256 by 256 preview takes 14 + 180 + 1584 + 8192 = 9970 bytes.
  return 14 + 12 * entries(date) + dataarea(h, date) + imagebytes(w, h);
}

void ifdentry(std::vector<unsigned char>& out, bool big, hxint tag, hxint type, hxint count,
              std::uint32_t value, hxint valuesize) {
  put16(out, big, static_cast<std::uint32_t>(tag));
  put16(out, big, static_cast<std::uint32_t>(type));
  put32(out, big, static_cast<std::uint32_t>(count));
  // A SHORT sits in the first two value bytes in either order. Written as a 32-bit number with the
  // high byte first, 256 would be 00 00 01 00 and read back as 0. An offset takes all four bytes
  // whatever the entry's type.
  if (valuesize == 2) {
    put16(out, big, value);
    put16(out, big, 0);
  } else {
    put32(out, big, value);
  }
}

std::vector<unsigned char> prevtiffbytes(bool big, hxint w, hxint h, std::string_view date) {
  const hxint n = entries(date);
  const hxint d = 14 + 12 * n + dataarea(h, date);
  const hxint rowbytes = 4 * ((w + 31) / 32);
  std::vector<unsigned char> out;
  out.reserve(static_cast<std::size_t>(d));
  out.push_back(big ? 'M' : 'I');
  out.push_back(big ? 'M' : 'I');
  put16(out, big, 42);
  // The directory starts right behind this 8-byte header.
  put32(out, big, 8);
  put16(out, big, static_cast<std::uint32_t>(n));
  // The data area's values in the order of their entries.
  hxint at = 14 + 12 * n;
  // Hands out offsets in the data area in call order, so the values below must be appended in that
  // same order. For a dated 256-row preview: description 194, strip offsets 212, byte counts 1236,
  // software 1748, date 1758, and the end, 1778, equals d.
  auto place = [&at](hxint bytes) {
    const hxint here = at;
    at += bytes;
    return static_cast<std::uint32_t>(here);
  };
  const auto u = [](hxint v) { return static_cast<std::uint32_t>(v); };
  // TIFF wants the entries in ascending tag order, so a new one has to go in at its place.
  ifdentry(out, big, 254, tlong, 1, 0, 4);
  ifdentry(out, big, 256, tshort, 1, u(w), 2);
  ifdentry(out, big, 257, tshort, 1, u(h), 2);
  ifdentry(out, big, 258, tshort, 1, 1, 2);
  ifdentry(out, big, 259, tshort, 1, 1, 2);
  // Declares 0 as black, which is why the binary form draws with pen 0 on a background of 1.
  ifdentry(out, big, 262, tshort, 1, 1, 2);
  ifdentry(out, big, 266, tshort, 1, 1, 2);
  ifdentry(out, big, 270, tascii, asciicount(description), place(asciicount(description)), 4);
  ifdentry(out, big, 273, tlong, h, place(4 * h), 4);
  ifdentry(out, big, 277, tshort, 1, 1, 2);
  ifdentry(out, big, 278, tshort, 1, 1, 2);
  ifdentry(out, big, 279, tshort, h, place(2 * h), 4);
  ifdentry(out, big, 284, tshort, 1, 1, 2);
  ifdentry(out, big, 305, tascii, asciicount(software), place(asciicount(software)), 4);
  if (!date.empty()) ifdentry(out, big, 306, tascii, asciicount(date), place(asciicount(date)), 4);
  // No further directory follows.
  put32(out, big, 0);
  putascii(out, description);
  for (hxint r = 0; r < h; ++r) put32(out, big, u(d + r * rowbytes));
  // Only the bytes that hold pixels, while the offsets step by whole words: for a width of 100, 13
  // of each 16 bytes count.
  for (hxint r = 0; r < h; ++r) put16(out, big, u((w + 7) / 8));
  putascii(out, software);
  if (!date.empty()) putascii(out, date);
  return out;
}

// Writes no image rows; those have to follow directly behind, as the strip offsets point there.
hxint prevtiff(hxint fd, bool big, hxint w, hxint h, std::string_view date) {
  const std::vector<unsigned char> b = prevtiffbytes(big, w, h, date);
  return fdwrite(fd, b.data(), static_cast<hxint>(b.size())) == 0 ? 0 : 1;
}

std::vector<unsigned char> epsdosbytes(hxint psoff, hxint pslen, hxint mfoff, hxint mflen,
                                       hxint tiffoff, hxint tifflen) {
  std::vector<unsigned char> out = {0xC5, 0xD0, 0xD3, 0xC6};
  // Least significant byte first whatever the TIFF order is. With the 4 signature bytes and the 2
  // at the end, the six numbers make 30 bytes.
  for (const hxint v : {psoff, pslen, mfoff, mflen, tiffoff, tifflen})
    put32(out, false, static_cast<std::uint32_t>(v));
  out.push_back(0xFF);
  out.push_back(0xFF);
  return out;
}

// Writes wherever fd stands, so the caller must be at the start of the file.
hxint epsdoshead(hxint fd, hxint psoff, hxint pslen, hxint mfoff, hxint mflen, hxint tiffoff,
                 hxint tifflen) {
  const std::vector<unsigned char> b = epsdosbytes(psoff, pslen, mfoff, mflen, tiffoff, tifflen);
  return fdwrite(fd, b.data(), static_cast<hxint>(b.size())) == 0 ? 0 : 1;
}

std::vector<unsigned char> prevrows(const std::uint32_t* raster, hxint words) {
  std::vector<unsigned char> out;
  out.reserve(static_cast<std::size_t>(4 * words));
  // The TIFF byte order does not apply to pixel data, so the high byte always goes first:
  // 0x80000000 becomes 80 00 00 00, with pixel 0 leading.
  for (hxint k = 0; k < words; ++k) put32(out, true, raster[k]);
  return out;
}

}  // namespace hx
