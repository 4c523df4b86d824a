c The quadratic face transitions of 27-node bricks on faces of constant j,
c each part two elements through its thickness (3 along j) beside a master
c of two elements (2 along j), the pair 6 x 5 x 6, ten apart along x. The
c third group ("sw"): 3 by 3 (trfg3a) the master finer at the part's low
c j face, 3 by 2 (trfg3b) the part finer at its high j face, 2 by 3
c (trfg3c) the master finer at the high j face, 2 by 2 (trfg3d) the part
c finer at the low j face. The fourth group (no option): 3 by 3 (trfg4a)
c the part finer at the high j face, 3 by 2 (trfg4b) the master finer at
c the low j face, 2 by 3 (trfg4c) the part finer at the low j face.
c Each face meets its master node for node (the centres of the faces
c between two parts are not merged).
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 7;1 3;1 7;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
endpart
block 1 3;1 3;1 3;0 6;0 3;0 6;
trbb 1 1 1 2 1 2 1 sw;
endpart
block 1 3;1 3;1 3;10 16;3 5;0 6;
bb 1 1 1 2 1 2 2;
endpart
block 1 7;1 3;1 5;10 16;0 3;0 6;
trbb 1 2 1 2 2 2 2 sw;
endpart
block 1 5;1 3;1 7;20 26;3 5;0 6;
bb 1 1 1 2 1 2 3;
endpart
block 1 3;1 3;1 3;20 26;0 3;0 6;
trbb 1 2 1 2 2 2 3 sw;
endpart
block 1 3;1 3;1 3;30 36;-2 0;0 6;
bb 1 2 1 2 2 2 4;
endpart
block 1 5;1 3;1 5;30 36;0 3;0 6;
trbb 1 1 1 2 1 2 4 sw;
endpart
block 1 3;1 3;1 3;40 46;3 5;0 6;
bb 1 1 1 2 1 2 5;
endpart
block 1 7;1 3;1 7;40 46;0 3;0 6;
trbb 1 2 1 2 2 2 5;
endpart
block 1 7;1 3;1 5;50 56;-2 0;0 6;
bb 1 2 1 2 2 2 6;
endpart
block 1 3;1 3;1 3;50 56;0 3;0 6;
trbb 1 1 1 2 1 2 6;
endpart
block 1 3;1 3;1 3;60 66;-2 0;0 6;
bb 1 2 1 2 2 2 7;
endpart
block 1 5;1 3;1 7;60 66;0 3;0 6;
trbb 1 1 1 2 1 2 7;
endpart
merge
stp 0.001
write
end
