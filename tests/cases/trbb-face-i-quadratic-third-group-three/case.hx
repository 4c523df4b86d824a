c The quadratic face transitions of the third group ("sw") of 20-node
c bricks on constant-i faces: 3 by 3 (trfg3a), 3 by 2 (trfg3b) and 2 by 3
c (trfg3c) with the master finer at each part's low i face, then 3 by 2
c with the part finer at its high i face. Each part is a block of one
c element through its thickness beside a master three or two times
c finer or coarser along j and k.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 7;1 7;0 1;0 3;0 3;
bb 2 1 1 2 2 2 1;
endpart
block 1 3;1 7;1 9;0 1;10 13;0 4;
bb 2 1 1 2 2 2 2;
endpart
block 1 3;1 9;1 7;0 1;20 24;0 3;
bb 2 1 1 2 2 2 3;
endpart
block 1 3;1 3;1 5;3 4;30 33;0 4;
bb 1 1 1 1 2 2 4;
endpart
block 1 3;1 3;1 3;1 2;0 3;0 3;
trbb 1 1 1 1 2 2 1 sw;
endpart
block 1 3;1 3;1 5;1 2;10 13;0 4;
trbb 1 1 1 1 2 2 2 sw;
endpart
block 1 3;1 5;1 3;1 2;20 24;0 3;
trbb 1 1 1 1 2 2 3 sw;
endpart
block 1 3;1 7;1 9;2 3;30 33;0 4;
trbb 2 1 1 2 2 2 4 sw;
endpart
merge
stp 0.001
write
end
