c The 3 by 3 transition of the first group (trfg1a) on the high k face of
c a part finer than its master (10 x 7 nodes against 4 x 3), both parts
c turned about x by 25 degrees and about z by 40 ("lct", "lrep"): the
c interface lies askew in space and the face still meets its master node
c for node (12 merged).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 rx 25 rz 40 ;
block 1 4;1 3;1 2;0 6;0 4;5 7;
bb 1 1 1 2 2 1 1;
lrep 1 ;
endpart
block 1 10;1 7;1 4;0 6;0 4;2 5;
trbb 1 1 2 2 2 2 1 sw;
lrep 1 ;
endpart
merge
stp 0.001
write
