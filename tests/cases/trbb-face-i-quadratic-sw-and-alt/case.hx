c Quadratic constant-i faces refined 2 by 2 on one master, whose options
c ask for the third group (trfg3d) on every cell with "sw", and with "alt"
c for the fourth group's (trfg4d) and the third's in turn: both are made.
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
