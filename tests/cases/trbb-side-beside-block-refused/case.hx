c A transitional side on the face of one block of a part, with the part's
c next block beside it along the direction in which the counts equal the
c master's (4 by 5 nodes against 4 by 3: finer along j only). The
c transition's element layer would end at i = 4 with its faces split by
c the coarsening along j, against the next block's own layer, whose faces
c there are not: neither would match the other, nodes of each hanging in
c the other's faces. The side is refused at each block it covers, neither
c placed nor held, and the part is left whole (the test
c trbb.side-beside-block-refused-whole compares the deck with the deck of
c these commands without the "trbb" line; trbb.side-beside-block-refused
c reads it). Over both blocks the side is made (trbb-side-over-two-blocks).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 3;1 2;0 6;0 4;0 2;
bb 1 1 2 2 2 2 1;
endpart
block 1 4 10;1 2 5;1 4;0 6 12;0 1 4;2 5;
trbb 1 1 1 2 3 1 1;
endpart
merge
stp 0.001
write
