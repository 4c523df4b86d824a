c A part of 5 x 5 nodes under a master face of 9 x 9, the master finer 2
c by 2, cell by cell ("alt": the first group's pattern on the cells whose
c numbers add up to an even sum, the second group's, trfg2d, on the
c others): four cells of trfg1d and trfg2d, sharing the nodes where they
c meet, and the face meets the master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 9;1 9;1 2;0 2;0 2;1 2;
bb 1 1 1 2 2 1 1;
endpart
block 1 5;1 5;1 3;0 2;0 2;0 1;
trbb 1 1 2 2 2 2 1 alt;
endpart
merge
stp 0.001
write
