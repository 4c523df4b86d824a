c The 2 by 3 (trfg1c) and 2 by 2 (trfg1d) transitions of the first group
c ("sw") on constant-i faces, both ways round: parts of 3 x 3 nodes on
c their low i face against masters of 5 x 7 and 5 x 5 (the master finer,
c twice along j, three or two times along k), then parts of 5 x 7 and 5 x 5
c on their high i face against masters of 3 x 3 (the part finer). Each
c face meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 5;1 7;0 2;0 2;0 3;
bb 2 1 1 2 2 2 1;
endpart
block 1 3;1 3;1 3;2 4;0 2;0 3;
trbb 1 1 1 1 2 2 1 sw;
endpart
block 1 3;1 5;1 5;0 2;10 12;0 2;
bb 2 1 1 2 2 2 2;
endpart
block 1 3;1 3;1 3;2 4;10 12;0 2;
trbb 1 1 1 1 2 2 2 sw;
endpart
block 1 3;1 3;1 3;4 6;20 22;0 3;
bb 1 1 1 1 2 2 3;
endpart
block 1 3;1 5;1 7;2 4;20 22;0 3;
trbb 2 1 1 2 2 2 3 sw;
endpart
block 1 3;1 3;1 3;4 6;30 32;0 2;
bb 1 1 1 1 2 2 4;
endpart
block 1 3;1 5;1 5;2 4;30 32;0 2;
trbb 2 1 1 2 2 2 4 sw;
endpart
merge
stp 0.001
write
