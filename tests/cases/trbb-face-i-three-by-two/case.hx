c The 3 by 2 transition of the first group (trfg1b) on constant-i faces,
c both ways round: a part of 4 x 3 nodes on its high i face against a
c master of 10 x 5 (the master finer, three times along j, twice along k),
c then a part of 10 x 5 on its low i face against a master of 4 x 3 (the
c part finer). Each face meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 10;1 5;2 4;0 3;0 2;
bb 1 1 1 1 2 2 1;
endpart
block 1 3;1 4;1 3;0 2;0 3;0 2;
trbb 2 1 1 2 2 2 1 sw;
endpart
block 1 3;1 4;1 3;4 6;10 13;0 2;
bb 2 1 1 2 2 2 2;
endpart
block 1 3;1 10;1 5;6 8;10 13;0 2;
trbb 1 1 1 1 2 2 2 sw;
endpart
merge
stp 0.001
write
