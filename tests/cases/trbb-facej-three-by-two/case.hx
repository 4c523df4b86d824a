c Three to one along i and two to one along k on faces of constant j at
c both ends of one part: the low j face (10 x 5 nodes) on a master of 4 x
c 3, the part finer; the high j face on a master of 28 x 9, the master
c finer. 18 bricks to each pattern unit of a coarse cell by the pair.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 2;1 3;0 6;-2 0;0 4;
bb 1 2 1 2 2 2 1;
endpart
block 1 28;1 2;1 9;0 6;4 6;0 4;
bb 1 1 1 2 1 2 2;
endpart
block 1 10;1 5;1 5;0 6;0 4;0 4;
trbb 1 1 1 2 1 2 1 sw;
trbb 1 2 1 2 2 2 2 sw;
endpart
merge
stp 0.001
write
