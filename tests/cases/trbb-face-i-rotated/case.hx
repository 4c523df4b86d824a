c The 3 by 2 transition of the first group (trfg1b) on the low i face of a
c part finer than its master (10 x 5 nodes against 4 x 3), both parts
c turned about z by 30 degrees and about y by 20 ("lct", "lrep"): the
c interface lies askew in space and the face still meets its master node
c for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 rz 30 ry 20 ;
block 1 3;1 4;1 3;0 2;0 3;0 2;
bb 2 1 1 2 2 2 1;
lrep 1 ;
endpart
block 1 3;1 10;1 5;2 4;0 3;0 2;
trbb 1 1 1 1 2 2 1 sw;
lrep 1 ;
endpart
merge
stp 0.001
write
