// The binary form of the PostScript picture file: a 30-byte EPS binary
// header, then a TIFF image of the preview raster, then the PostScript text.
// The TIFF section holds its 8-byte header, one directory of 14 or 15
// entries (15 when the clock was read: DateTime), four zero bytes, the data
// area of the values that do not fit into an entry, and the image rows, one
// strip a row. No user or host name goes into the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The TIFF byte order of the byte-order setting: true for "MM" (most
// significant byte first); the machine's own order for setting 0.
bool tiffbigendian(hxint byteorder);

// The date of the DateTime entry: "yyyy:mm:dd hh:mm:ss".
std::string tiffdate(hxint year, hxint month, hxint day, hxint hour, hxint minute, hxint second);

// T, the bytes of the whole TIFF section of a w by h preview, with or
// without a date (empty: none).
hxint prevsize(hxint w, hxint h, std::string_view date);
// The TIFF header, directory and data area (D = T - image bytes), the
// offsets counted from the section's start; ifdentry adds one 12-byte
// directory entry (a SHORT value in the first two bytes of the four).
std::vector<unsigned char> prevtiffbytes(bool bigendian, hxint w, hxint h, std::string_view date);
void ifdentry(std::vector<unsigned char>& out, bool bigendian, hxint tag, hxint type, hxint count,
              std::uint32_t value, hxint valuesize);
// Writes them at the current position of fd: 0, or 1 when a write failed.
[[nodiscard]] hxint prevtiff(hxint fd, bool bigendian, hxint w, hxint h, std::string_view date);

// The 30 bytes of the EPS binary header: C5 D0 D3 C6, then the offsets and
// lengths of the PostScript text, the metafile (0, 0) and the TIFF section,
// least significant byte first, and the checksum FF FF.
std::vector<unsigned char> epsdosbytes(hxint psoff, hxint pslen, hxint mfoff, hxint mflen,
                                       hxint tiffoff, hxint tifflen);
[[nodiscard]] hxint epsdoshead(hxint fd, hxint psoff, hxint pslen, hxint mfoff, hxint mflen,
                               hxint tiffoff, hxint tifflen);

// The image rows of the raster as the file holds them: each 32-bit word
// most significant byte first (pixel 0 in the highest bit of byte 0).
std::vector<unsigned char> prevrows(const std::uint32_t* raster, hxint words);

}  // namespace hx
