c A 1-3 shell transition on the edge of constant i of a sheet, 19 nodes
c along j against the master's 7: 4 shells to each cell (the test
c trbb.shells-one-three).
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 7;1;0 3;0 6;0;
bb 2 1 1 2 2 1 3;
endpart
block 1 4;1 19;1;3 6;0 6;0;
trbb 1 1 1 1 2 1 3;
endpart
merge
stp 0.001
write
