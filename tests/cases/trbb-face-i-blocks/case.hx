c One constant-i face transition (3 by 3, "sw", the master finer) under a
c part split into eight blocks along i, j and k: the two blocks at the
c face each build the bricks of their window of the face and share the
c transition's nodes, so the face meets its master node for node (100
c merged) and no two nodes lie at one place.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 10;1 10;0 3;0 3;0 3;
bb 2 1 1 2 2 2 1;
endpart
block 1 3 4;1 3 4;1 2 4;3 4 5;0 2 3;0 1 3;
trbb 1 1 1 1 3 3 1 sw;
endpart
merge
stp 0.001
write
