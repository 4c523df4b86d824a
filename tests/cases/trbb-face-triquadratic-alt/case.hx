c The alternating quadratic faces of trbb-face-i-quadratic-alt and
c trbb-facejk-quadratic-alt in 27-node bricks, four cells along each face
c direction, each pair a master and a part of 6 by 6 by 1: 3 by 3 ("alt",
c trfg4a and trfg3a) the master finer at the part's low i face; 3 by 2
c ("sw alt", trfg3b and trfg4b) the part finer at its high i face; 2 by 3
c ("alt", trfg4c and trfg3c) the master finer at its high j face; 2 by 2
c ("sw alt", trfg3d and trfg4d) the part finer at its low k face. Each face
c meets its master node for node (the centres of the faces between two
c parts are not merged) and the cells of the two groups meet each other
c node for node, their face centres too.
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 13;1 13;0 1;0 6;0 6;
bb 2 1 1 2 2 2 1;
endpart
block 1 3;1 5;1 5;1 2;0 6;0 6;
trbb 1 1 1 1 2 2 1 alt;
endpart
block 1 3;1 5;1 9;1 2;30 36;0 6;
bb 1 1 1 1 2 2 2;
endpart
block 1 3;1 13;1 17;0 1;30 36;0 6;
trbb 2 1 1 2 2 2 2 sw alt;
endpart
block 1 17;1 3;1 13;60 66;1 2;0 6;
bb 1 1 1 2 1 2 3;
endpart
block 1 9;1 3;1 5;60 66;0 1;0 6;
trbb 1 2 1 2 2 2 3 alt;
endpart
block 1 9;1 9;1 3;90 96;100 106;0 1;
bb 1 1 2 2 2 2 4;
endpart
block 1 17;1 17;1 3;90 96;100 106;1 2;
trbb 1 1 1 2 2 1 4 sw alt;
endpart
merge
stp 0.001
write
end
