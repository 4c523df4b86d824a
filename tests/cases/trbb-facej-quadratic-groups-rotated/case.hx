c The quadratic face transitions of trbb-facej-quadratic-groups (trfg3a-
c trfg3d with "sw", trfg4a-trfg4c with no option, at both ends of their
c parts, the part finer and the master finer) with "inttr 0.3" and every
c part turned about x by 25 degrees and about z by 40 ("lct", "lrep"):
c the interfaces lie askew in space, the transitions' inner planes nearer
c the coarse side, and each face still meets its master node for node.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lct 1 rx 25 rz 40 ;
inttr 0.3
block 1 7;1 3;1 7;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;0 3;0 6;
trbb 1 1 1 2 1 2 1 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 3;10 16;3 5;0 6;
bb 1 1 1 2 1 2 2;
lrep 1 ;
endpart
block 1 7;1 3;1 5;10 16;0 3;0 6;
trbb 1 2 1 2 2 2 2 sw;
lrep 1 ;
endpart
block 1 5;1 3;1 7;20 26;3 5;0 6;
bb 1 1 1 2 1 2 3;
lrep 1 ;
endpart
block 1 3;1 3;1 3;20 26;0 3;0 6;
trbb 1 2 1 2 2 2 3 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 3;30 36;-2 0;0 6;
bb 1 2 1 2 2 2 4;
lrep 1 ;
endpart
block 1 5;1 3;1 5;30 36;0 3;0 6;
trbb 1 1 1 2 1 2 4 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 3;40 46;3 5;0 6;
bb 1 1 1 2 1 2 5;
lrep 1 ;
endpart
block 1 7;1 3;1 7;40 46;0 3;0 6;
trbb 1 2 1 2 2 2 5;
lrep 1 ;
endpart
block 1 7;1 3;1 5;50 56;-2 0;0 6;
bb 1 2 1 2 2 2 6;
lrep 1 ;
endpart
block 1 3;1 3;1 3;50 56;0 3;0 6;
trbb 1 1 1 2 1 2 6;
lrep 1 ;
endpart
block 1 3;1 3;1 3;60 66;-2 0;0 6;
bb 1 2 1 2 2 2 7;
lrep 1 ;
endpart
block 1 5;1 3;1 7;60 66;0 3;0 6;
trbb 1 1 1 2 1 2 7;
lrep 1 ;
endpart
merge
stp 0.001
write
end
