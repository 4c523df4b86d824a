c Quadratic faces of constant k ("sw alt") and j ("alt"), 2 by 2 with the
c master finer and two cells along each direction: the cells would alternate
c the third group's transition (trfg3d) with the fourth's (trfg4d), which do
c not share their kept sets yet: each face is refused and keeps its own
c elements. (A face of one cell runs the group it starts from.)
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 9;1 9;1 3;0 6;0 6;3 5;
bb 1 1 1 2 2 1 1;
endpart
block 1 5;1 5;1 3;0 6;0 6;0 3;
trbb 1 1 2 2 2 2 1 sw alt;
endpart
block 1 9;1 3;1 9;10 16;3 5;0 6;
bb 1 1 1 2 1 2 2;
endpart
block 1 5;1 3;1 5;10 16;0 3;0 6;
trbb 1 2 1 2 2 2 2 alt;
endpart
merge
stp 0.001
write
end
