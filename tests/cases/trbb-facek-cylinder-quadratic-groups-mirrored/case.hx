c The quadratic face transitions of trbb-facek-cylinder-quadratic-groups
c (trfg3a-trfg3d with "sw", trfg4a-trfg4d with none, on faces of constant
c height of cylindrical parts), every part placed by a reflection in the
c plane x = 0 ("lct 1 ryz", "lrep 1"): the rings turned over, every node
c of the layer's faces on the cylinders still on them.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lct 1 ryz ;
cylinder 1 7;1 7;1 3;1 2.5;0 45;-2 0;
bb 1 1 2 2 2 2 1;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;0 3;
trbb 1 1 1 2 2 1 1 sw;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;13 15;
bb 1 1 1 2 2 1 2;
lrep 1 ;
endpart
cylinder 1 7;1 5;1 3;1 2.5;0 45;10 13;
trbb 1 1 2 2 2 2 2 sw;
lrep 1 ;
endpart
cylinder 1 5;1 7;1 3;1 2.5;0 45;23 25;
bb 1 1 1 2 2 1 3;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;20 23;
trbb 1 1 2 2 2 2 3 sw;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;28 30;
bb 1 1 2 2 2 2 4;
lrep 1 ;
endpart
cylinder 1 5;1 5;1 3;1 2.5;0 45;30 33;
trbb 1 1 1 2 2 1 4 sw;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;43 45;
bb 1 1 1 2 2 1 5;
lrep 1 ;
endpart
cylinder 1 7;1 7;1 3;1 2.5;0 45;40 43;
trbb 1 1 2 2 2 2 5;
lrep 1 ;
endpart
cylinder 1 7;1 5;1 3;1 2.5;0 45;48 50;
bb 1 1 2 2 2 2 6;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;50 53;
trbb 1 1 1 2 2 1 6;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;63 65;
bb 1 1 1 2 2 1 7;
lrep 1 ;
endpart
cylinder 1 5;1 7;1 3;1 2.5;0 45;60 63;
trbb 1 1 2 2 2 2 7;
lrep 1 ;
endpart
cylinder 1 5;1 5;1 3;1 2.5;0 45;68 70;
bb 1 1 2 2 2 2 8;
lrep 1 ;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;70 73;
trbb 1 1 1 2 2 1 8;
lrep 1 ;
endpart
merge
stp 0.001
write
end
