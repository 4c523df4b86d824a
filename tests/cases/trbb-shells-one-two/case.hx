c Two sheets of shells, 13 nodes along i against the 7 of the master edge:
c the 1-2 transition takes the part's first row of shells, 6 shells to each
c cell, facing as the part's own; after the merge 76 nodes and 18 + 18 + 24
c shells with no open edge inside (the test trbb.shells-one-two).
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 7;1 4;1;0 6;0 3;0;
bb 1 2 1 2 2 1 3;
endpart
block 1 13;1 4;1;0 6;3 6;0;
trbb 1 1 1 2 1 1 3;
endpart
merge
stp 0.001
write
