c The pattern options on constant-i faces, the master finer: 3 by 3 with
c no option (the second group, trfg2a), "alt" and "sw alt" (the two groups
c cell by cell, sharing the nodes where their cells meet), then 2 by 3 and
c 2 by 2 with no option (trfg2c, trfg2d). Each face meets its master node
c for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
c The masters: 7 x 7 nodes (interfaces 1, 2 and 3), 5 x 7 (4), 5 x 5 (5).
block 1 2;1 7;1 7;0 1;0 2;0 2;
bb 2 1 1 2 2 2 1;
endpart
block 1 2;1 7;1 7;0 1;10 12;0 2;
bb 2 1 1 2 2 2 2;
endpart
block 1 2;1 7;1 7;0 1;20 22;0 2;
bb 2 1 1 2 2 2 3;
endpart
block 1 2;1 5;1 7;0 1;30 32;0 3;
bb 2 1 1 2 2 2 4;
endpart
block 1 2;1 5;1 5;0 1;40 42;0 2;
bb 2 1 1 2 2 2 5;
endpart
block 1 3;1 3;1 3;1 3;0 2;0 2;
trbb 1 1 1 1 2 2 1;
endpart
block 1 3;1 3;1 3;1 3;10 12;0 2;
trbb 1 1 1 1 2 2 2 alt;
endpart
block 1 3;1 3;1 3;1 3;20 22;0 2;
trbb 1 1 1 1 2 2 3 sw alt;
endpart
block 1 3;1 3;1 3;1 3;30 32;0 3;
trbb 1 1 1 1 2 2 4;
endpart
block 1 3;1 3;1 3;1 3;40 42;0 2;
trbb 1 1 1 1 2 2 5;
endpart
merge
stp 0.001
write
