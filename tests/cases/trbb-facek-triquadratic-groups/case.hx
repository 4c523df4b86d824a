c The quadratic face transitions of 27-node bricks on faces of constant k,
c each part two elements through its thickness (3 along k) beside a master
c of two elements (2 along k), the pair 6 x 6 x 5, ten apart along x. The
c third group ("sw"): 3 by 3 (trfg3a) the master finer at the part's low
c k face, 3 by 2 (trfg3b) the part finer at its high k face, 2 by 3
c (trfg3c) the master finer at the high k face, 2 by 2 (trfg3d) the part
c finer at the low k face. The fourth group (no option): 3 by 3 (trfg4a)
c the part finer at the high k face, 3 by 2 (trfg4b) the master finer at
c the low k face, 2 by 3 (trfg4c) the part finer at the low k face.
c Each face meets its master node for node (the centres of the faces
c between two parts are not merged).
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 7;1 7;1 3;0 6;0 6;-2 0;
bb 1 1 2 2 2 2 1;
endpart
block 1 3;1 3;1 3;0 6;0 6;0 3;
trbb 1 1 1 2 2 1 1 sw;
endpart
block 1 3;1 3;1 3;10 16;0 6;3 5;
bb 1 1 1 2 2 1 2;
endpart
block 1 7;1 5;1 3;10 16;0 6;0 3;
trbb 1 1 2 2 2 2 2 sw;
endpart
block 1 5;1 7;1 3;20 26;0 6;3 5;
bb 1 1 1 2 2 1 3;
endpart
block 1 3;1 3;1 3;20 26;0 6;0 3;
trbb 1 1 2 2 2 2 3 sw;
endpart
block 1 3;1 3;1 3;30 36;0 6;-2 0;
bb 1 1 2 2 2 2 4;
endpart
block 1 5;1 5;1 3;30 36;0 6;0 3;
trbb 1 1 1 2 2 1 4 sw;
endpart
block 1 3;1 3;1 3;40 46;0 6;3 5;
bb 1 1 1 2 2 1 5;
endpart
block 1 7;1 7;1 3;40 46;0 6;0 3;
trbb 1 1 2 2 2 2 5;
endpart
block 1 7;1 5;1 3;50 56;0 6;-2 0;
bb 1 1 2 2 2 2 6;
endpart
block 1 3;1 3;1 3;50 56;0 6;0 3;
trbb 1 1 1 2 2 1 6;
endpart
block 1 3;1 3;1 3;60 66;0 6;-2 0;
bb 1 1 2 2 2 2 7;
endpart
block 1 5;1 7;1 3;60 66;0 6;0 3;
trbb 1 1 1 2 2 1 7;
endpart
merge
stp 0.001
write
end
