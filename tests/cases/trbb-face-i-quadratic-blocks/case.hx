c The quadratic 2 by 2 face transition (trfg4d) under a part of two blocks
c along k: each block builds the cells of its window and the two share
c the transition's nodes, so the mesh is that of the single block of
c trbb-face-i-quadratic-abaqus (1549 nodes, 288 bricks; the test
c trbb.face-i-quadratic-blocks-bricks).
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 9;1 9;0 1;0 4;0 4;
bb 2 1 1 2 2 2 1;
endpart
block 1 5;1 5;1 3 5;1 5;0 4;0 2 4;
trbb 1 1 1 1 2 3 1;
endpart
merge
stp 0.001
write
end
