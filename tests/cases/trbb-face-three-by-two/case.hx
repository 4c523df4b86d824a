c Three to one along i and two to one along j: a part of 10 x 5 nodes on
c a master face of 4 x 3, 18 bricks to each of the three pattern units of
c a coarse cell by the pair; 12 nodes merged, 216 in all, 6 + 72 + 54
c bricks.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 3;1 2;0 6;0 4;0 2;
bb 1 1 2 2 2 2 5;
endpart
block 1 10;1 5;1 4;0 6;0 4;2 5;
trbb 1 1 1 2 2 1 5 sw;
endpart
merge
stp 0.001
write
