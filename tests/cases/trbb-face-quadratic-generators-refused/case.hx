c Quadratic face transitions refused before the part is touched, one face
c for each generator the ratios would ask for (with "sw" the third group,
c without the fourth): a ratio of 4 along one direction (trfg3a, trfg4a),
c an odd count of coarse elements along a ratio of 2 (trfg3b, trfg4b,
c trfg3c, trfg4c, trfg3d), and a part one element thick whose low face is
c made (trfg4d) and whose high face, the element layer taken, is refused.
c Each refused part keeps its element layer: the deck is the deck of
c these commands without the refused "trbb" lines (the test
c trbb.face-quadratic-generators-refused-whole makes and compares both).
abaqus
mof trans.inp
quadrati
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
c 6 x 8 and 8 x 6 elements on 2 x 2: ratios 3 and 4.
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
endpart
block 1 7;1 9;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1 sw;
endpart
block 1 3;1 3;1 2;10 12;0 2;0 1;
bb 1 1 2 2 2 2 2;
endpart
block 1 9;1 7;1 3;10 12;0 2;1 2;
trbb 1 1 1 2 2 1 2;
endpart
c 6 x 6 on 2 x 3: 3 by 2, the coarse elements along j odd.
block 1 3;1 4;1 2;20 22;0 3;0 1;
bb 1 1 2 2 2 2 3;
endpart
block 1 7;1 7;1 3;20 22;0 3;1 2;
trbb 1 1 1 2 2 1 3 sw;
endpart
block 1 3;1 4;1 2;30 32;0 3;0 1;
bb 1 1 2 2 2 2 4;
endpart
block 1 7;1 7;1 3;30 32;0 3;1 2;
trbb 1 1 1 2 2 1 4;
endpart
c 6 x 3 on 3 x 1: 2 by 3, the coarse elements along i odd.
block 1 4;1 2;1 2;40 43;0 1;0 1;
bb 1 1 2 2 2 2 5;
endpart
block 1 7;1 4;1 3;40 43;0 1;1 2;
trbb 1 1 1 2 2 1 5 sw;
endpart
block 1 4;1 2;1 2;50 53;0 1;0 1;
bb 1 1 2 2 2 2 6;
endpart
block 1 7;1 4;1 3;50 53;0 1;1 2;
trbb 1 1 1 2 2 1 6;
endpart
c 6 x 6 on 3 x 3: 2 by 2, both odd.
block 1 4;1 4;1 2;60 63;0 3;0 1;
bb 1 1 2 2 2 2 7;
endpart
block 1 7;1 7;1 3;60 63;0 3;1 2;
trbb 1 1 1 2 2 1 7 sw;
endpart
c 4 x 4 one element thick between two masters of 2 x 2.
block 1 3;1 3;1 2;80 82;0 2;0 1;
bb 1 1 2 2 2 2 9;
endpart
block 1 3;1 3;1 2;80 82;0 2;2 3;
bb 1 1 1 2 2 1 10;
endpart
block 1 5;1 5;1 2;80 82;0 2;1 2;
trbb 1 1 1 2 2 1 9;
trbb 1 1 2 2 2 2 10;
endpart
merge
write
