c The quadratic face transitions of trbb-facek-quadratic-groups (trfg3a-
c trfg3d with "sw", trfg4a-trfg4c with no option) and 2 by 2 (trfg4d, the
c master finer), every part placed by a reflection in the plane z = 0
c ("lct 1 rxy", "lrep 1"): the interfaces mirrored. The first four pairs
c under "inttr 0.3", the others after "inttr 0.5". Each face meets its
c master node for node.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lct 1 rxy ;
inttr 0.3
block 1 7;1 7;1 3;0 6;0 6;-2 0;
bb 1 1 2 2 2 2 1;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;0 6;0 3;
trbb 1 1 1 2 2 1 1 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 3;10 16;0 6;3 5;
bb 1 1 1 2 2 1 2;
lrep 1 ;
endpart
block 1 7;1 5;1 3;10 16;0 6;0 3;
trbb 1 1 2 2 2 2 2 sw;
lrep 1 ;
endpart
block 1 5;1 7;1 3;20 26;0 6;3 5;
bb 1 1 1 2 2 1 3;
lrep 1 ;
endpart
block 1 3;1 3;1 3;20 26;0 6;0 3;
trbb 1 1 2 2 2 2 3 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 3;30 36;0 6;-2 0;
bb 1 1 2 2 2 2 4;
lrep 1 ;
endpart
block 1 5;1 5;1 3;30 36;0 6;0 3;
trbb 1 1 1 2 2 1 4 sw;
lrep 1 ;
endpart
inttr 0.5
block 1 3;1 3;1 3;40 46;0 6;3 5;
bb 1 1 1 2 2 1 5;
lrep 1 ;
endpart
block 1 7;1 7;1 3;40 46;0 6;0 3;
trbb 1 1 2 2 2 2 5;
lrep 1 ;
endpart
block 1 7;1 5;1 3;50 56;0 6;-2 0;
bb 1 1 2 2 2 2 6;
lrep 1 ;
endpart
block 1 3;1 3;1 3;50 56;0 6;0 3;
trbb 1 1 1 2 2 1 6;
lrep 1 ;
endpart
block 1 3;1 3;1 3;60 66;0 6;-2 0;
bb 1 1 2 2 2 2 7;
lrep 1 ;
endpart
block 1 5;1 7;1 3;60 66;0 6;0 3;
trbb 1 1 1 2 2 1 7;
lrep 1 ;
endpart
block 1 5;1 5;1 2;70 76;0 6;-2 0;
bb 1 1 2 2 2 2 8;
lrep 1 ;
endpart
block 1 3;1 3;1 3;70 76;0 6;0 3;
trbb 1 1 1 2 2 1 8;
lrep 1 ;
endpart
merge
stp 0.001
write
end
