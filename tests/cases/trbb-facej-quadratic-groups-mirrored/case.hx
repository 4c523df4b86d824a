c The quadratic face transitions of 20-node bricks on faces of constant j,
c every part placed by a reflection in the plane y = 0 ("lct 1 rzx",
c "lrep 1"): one pair a generator, ten apart along z, each master 2 deep
c at its part's high j face (pairs 1, 3, 5, 7) or low one, its part 3
c deep, both 6 x 6. The third group ("sw"): 3 by 3 (trfg3a) and 2 by 3
c (trfg3c) the master finer, 3 by 2 (trfg3b) and 2 by 2 (trfg3d) the part
c finer; the fourth (no option): 3 by 3 (trfg4a) and 2 by 3 (trfg4c) the
c part finer, 3 by 2 (trfg4b) and 2 by 2 (trfg4d) the master finer. The
c first four pairs under "inttr 0.3", the others after "inttr 0.5".
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lct 1 rzx ;
inttr 0.3
block 1 7;1 3;1 7;0 6;5 7;0 6;
bb 1 1 1 2 1 2 1;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;2 5;0 6;
trbb 1 2 1 2 2 2 1 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;0 2;10 16;
bb 1 2 1 2 2 2 2;
lrep 1 ;
endpart
block 1 7;1 3;1 5;0 6;2 5;10 16;
trbb 1 1 1 2 1 2 2 sw;
lrep 1 ;
endpart
block 1 5;1 3;1 7;0 6;5 7;20 26;
bb 1 1 1 2 1 2 3;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;2 5;20 26;
trbb 1 2 1 2 2 2 3 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;0 2;30 36;
bb 1 2 1 2 2 2 4;
lrep 1 ;
endpart
block 1 5;1 3;1 5;0 6;2 5;30 36;
trbb 1 1 1 2 1 2 4 sw;
lrep 1 ;
endpart
inttr 0.5
block 1 3;1 3;1 3;0 6;5 7;40 46;
bb 1 1 1 2 1 2 5;
lrep 1 ;
endpart
block 1 7;1 3;1 7;0 6;2 5;40 46;
trbb 1 2 1 2 2 2 5;
lrep 1 ;
endpart
block 1 7;1 3;1 5;0 6;0 2;50 56;
bb 1 2 1 2 2 2 6;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;2 5;50 56;
trbb 1 1 1 2 1 2 6;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;5 7;60 66;
bb 1 1 1 2 1 2 7;
lrep 1 ;
endpart
block 1 5;1 3;1 7;0 6;2 5;60 66;
trbb 1 2 1 2 2 2 7;
lrep 1 ;
endpart
block 1 5;1 3;1 5;0 6;0 2;70 76;
bb 1 2 1 2 2 2 8;
lrep 1 ;
endpart
block 1 3;1 3;1 3;0 6;2 5;70 76;
trbb 1 1 1 2 1 2 8;
lrep 1 ;
endpart
merge
stp 0.001
write
end
