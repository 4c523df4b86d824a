// "tibrk" at the merge prompt: a tie-break between a master and a slave
// node set that lets go at a plastic strain. The pair is kept by the sets'
// numbers in the tie-break table (3 words a pair: master, slave, the strain
// as a real), so the keyword deck writes the members the sets have then.
#pragma once

namespace hx {

// " node set used for master:", " node set used for slave:", " Plastic
// strain at failure:"; both names must name node sets (none is made).
void tiebrkcmd();

}  // namespace hx
