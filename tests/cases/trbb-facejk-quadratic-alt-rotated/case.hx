c The alternating quadratic faces of trbb-facejk-quadratic-alt ("alt" and
c "sw alt" on faces of constant j and k, the four ratios, at both ends, the
c part finer and the master finer) with "inttr 0.3" and every part turned
c about x by 25 degrees and about z by 40 ("lct", "lrep"): the interfaces
c lie askew in space, the transitions' inner planes nearer the coarse
c side, and each face still meets its master node for node, the cells of
c the two groups each other too.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lct 1 rx 25 rz 40 ;
inttr 0.3
block 1 13;1 3;1 13;0 6;0 1;0 6;
bb 1 2 1 2 2 2 1;
lrep 1 ;
endpart
block 1 5;1 3;1 5;0 6;1 2;0 6;
trbb 1 1 1 2 1 2 1 alt;
lrep 1 ;
endpart
block 1 5;1 3;1 9;30 36;1 2;0 6;
bb 1 1 1 2 1 2 2;
lrep 1 ;
endpart
block 1 13;1 3;1 17;30 36;0 1;0 6;
trbb 1 2 1 2 2 2 2 sw alt;
lrep 1 ;
endpart
block 1 17;1 3;1 13;60 66;1 2;0 6;
bb 1 1 1 2 1 2 3;
lrep 1 ;
endpart
block 1 9;1 3;1 5;60 66;0 1;0 6;
trbb 1 2 1 2 2 2 3 alt;
lrep 1 ;
endpart
block 1 9;1 3;1 9;90 96;0 1;0 6;
bb 1 2 1 2 2 2 4;
lrep 1 ;
endpart
block 1 17;1 3;1 17;90 96;1 2;0 6;
trbb 1 1 1 2 1 2 4 sw alt;
lrep 1 ;
endpart
block 1 13;1 13;1 3;0 6;100 106;0 1;
bb 1 1 2 2 2 2 5;
lrep 1 ;
endpart
block 1 5;1 5;1 3;0 6;100 106;1 2;
trbb 1 1 1 2 2 1 5 alt;
lrep 1 ;
endpart
block 1 5;1 9;1 3;30 36;100 106;1 2;
bb 1 1 1 2 2 1 6;
lrep 1 ;
endpart
block 1 13;1 17;1 3;30 36;100 106;0 1;
trbb 1 1 2 2 2 2 6 sw alt;
lrep 1 ;
endpart
block 1 17;1 13;1 3;60 66;100 106;1 2;
bb 1 1 1 2 2 1 7;
lrep 1 ;
endpart
block 1 9;1 5;1 3;60 66;100 106;0 1;
trbb 1 1 2 2 2 2 7 alt;
lrep 1 ;
endpart
block 1 9;1 9;1 3;90 96;100 106;0 1;
bb 1 1 2 2 2 2 8;
lrep 1 ;
endpart
block 1 17;1 17;1 3;90 96;100 106;1 2;
trbb 1 1 1 2 2 1 8 sw alt;
lrep 1 ;
endpart
merge
stp 0.001
write
end
