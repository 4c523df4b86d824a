c A 1-3 transition refined along the face's second direction: 19 nodes
c along j over a master face of 7, four bricks to each coarse interval.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 7;1 3;0 3;0 6;0 2;
bb 1 1 2 2 2 2 3;
endpart
block 1 4;1 19;1 3;0 3;0 6;2 3;
trbb 1 1 1 2 2 1 3;
endpart
merge
stp 0.001
write
