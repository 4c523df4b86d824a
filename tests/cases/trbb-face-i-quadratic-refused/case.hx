c Quadratic constant-i faces refined 2 by 2 whose options ask for the
c first pattern (trfg3d): with "sw" on every cell, with "alt" on half of
c them and the fourth group's (trfg4d) on the others; neither is refused
c nor left as it is.
abaqus
quadrati
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 9;1 9;0 1;0 4;0 4;
bb 2 1 1 2 2 2 1;
endpart
block 1 5;1 5;1 5;1 5;0 4;0 4;
trbb 1 1 1 1 2 2 1 sw;
endpart
block 1 5;1 5;1 5;1 5;0 4;0 4;
trbb 1 1 1 1 2 2 1 alt;
endpart
merge
