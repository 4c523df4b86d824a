// The interface elements of an interface between a slave and a master side:
// every slave face paired with the master face that lies against it, with
// the corner of the slave face that meets each master corner, and each pair
// turned so that its second face lies on the positive side of its first.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

using Iface4 = std::array<hxint, 4>;  // the corners of a face, in its own order
using Ifacepair = std::array<hxint, 8>;

// x, y, z by node number 1..n. One pair a slave face, in slave-list order:
// entries 1-4 the corners of one face in its own order, 5-8 the corners of
// the other face that meet them one by one. A slave face takes the master
// face that touches the master nodes nearest its corners (a bucket grid
// over the master nodes, widened only while no node is found) and whose
// corners lie closest to its own in one of the four turns of either
// direction round the face; the first strictly closest wins. A pair whose
// slave face lies behind the master face's right-hand normal (corners 1, 2,
// 4) has its halves exchanged; a zero product keeps the master first. No
// pairs when n, the master list or the slave list is empty. A face corner
// outside 1..n stands at the origin.
std::vector<Ifacepair> ifacepair(Realarr x, Realarr y, Realarr z, hxint n, std::span<const Iface4> master,
                                 std::span<const Iface4> slave);

}  // namespace hx
