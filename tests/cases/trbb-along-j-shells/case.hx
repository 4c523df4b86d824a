c Sheet blocks of constant j joined on a face of constant i: the second
c part has 13 nodes along k against the master's 7, so the one-column layer
c is refined along the face's second direction and filled with six shells
c to each cell of two coarse intervals.
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1;1 7;0 3;0;0 6;
bb 2 1 1 2 1 2 3;
endpart
block 1 4;1;1 13;3 6;0;0 6;
trbb 1 1 1 1 1 2 3;
endpart
merge
stp 0.001
write
