c One transition under the two blocks of a part that split it along i, the
c direction it refines: each block makes the cells of its own range, the
c coarse and fine nodes at i = 9 once (the test trbb.volume-split-refined).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 9;1 4;1 3;0 8;0 3;0 2;
bb 1 1 2 2 2 2 3;
endpart
block 1 9 17;1 4;1 3;0 4 8;0 3;2 3;
trbb 1 1 1 3 2 1 3;
endpart
merge
stp 0.001
write
