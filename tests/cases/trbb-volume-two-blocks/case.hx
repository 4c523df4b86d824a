c One transition under the two blocks of a part that split it along j, the
c direction it does not refine: the blocks share the middle nodes of the
c row j = 3 (one set of 45 middle nodes), so after the merge no two nodes
c lie at one place (the test trbb.volume-two-blocks).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 7;1 5;1 3;0 6;0 4;0 2;
bb 1 1 2 2 2 2 3;
endpart
block 1 13;1 3 5;1 3;0 6;0 2 4;2 3;
trbb 1 1 1 2 3 1 3;
endpart
merge
stp 0.001
write
