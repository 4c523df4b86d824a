c The master finer across j: a part of 4 x 3 nodes (i by k) under a master
c face of 10 x 7 on its high j face. The face is placed on the master's
c nodes and the part's next layer is the coarse face: 70 nodes merged,
c 234 in all, 54 + 12 + 78 bricks.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 10;1 2;1 7;0 6;3 5;0 4;
bb 1 1 1 2 1 2 1;
endpart
block 1 4;1 4;1 3;0 6;0 3;0 4;
trbb 1 2 1 2 2 2 1 sw;
endpart
merge
stp 0.001
write
