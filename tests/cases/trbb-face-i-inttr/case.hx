c The quadratic 2 by 2 transition (trfg4d) with "inttr 0.3": its
c intermediate surfaces lie nearer the coarse side than at the 0.5 of
c trbb-face-i-quadratic-abaqus, the mesh still conforming (the test
c trbb.face-i-inttr-bricks).
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 9;1 9;0 1;0 4;0 4;
bb 2 1 1 2 2 2 1;
endpart
inttr 0.3
block 1 5;1 5;1 5;1 5;0 4;0 4;
trbb 1 1 1 1 2 2 1;
endpart
merge
stp 0.001
write
end
