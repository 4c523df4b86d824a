c A sheet of 7 nodes along i against a master edge of 13: the master side
c is the fine row (the test trbb.shells-master-finer).
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 13;1 4;1;0 6;0 3;0;
bb 1 2 1 2 2 1 3;
endpart
block 1 7;1 4;1;0 6;3 6;0;
trbb 1 1 1 2 1 1 3;
endpart
merge
stp 0.001
write
