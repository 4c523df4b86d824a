c A transitional side over the faces of both blocks of a part, 10 by 5
c nodes against a master of 10 by 3: each block makes its transition, and
c the two layers meet at i = 4 face for face (trbb.side-over-two-blocks
c reads the deck). Over the first block alone the side is refused
c (trbb-side-beside-block-refused).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 10;1 3;1 2;0 12;0 4;0 2;
bb 1 1 2 2 2 2 1;
endpart
block 1 4 10;1 2 5;1 4;0 6 12;0 1 4;2 5;
trbb 1 1 1 3 3 1 1;
endpart
merge
stp 0.001
write
