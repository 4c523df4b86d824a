c Quadratic constant-i faces refined 2 by 2 whose options ask for the
c first pattern (trfg3d): with "sw" on every cell it is made; with "alt"
c on half of them and the fourth group's (trfg4d) on the others it is
c refused, as the two do not share their kept sets yet, and the face keeps
c its own element layer.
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
