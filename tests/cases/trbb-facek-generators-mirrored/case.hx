c The linear face transitions of trbb-facek-generators (trfg1c and trfg1d
c with "sw", trfg2a-trfg2d with no option), and 3 by 3 (trfg1a, the part
c finer) and 3 by 2 (trfg1b, the master finer) with "sw", every part
c placed by a reflection in the plane z = 0 ("lct 1 rxy", "lrep 1"): the
c interfaces mirrored, the bricks stored with their corner layers
c exchanged. The first three pairs under "inttr 0.3", the others after
c "inttr 0.5". Each face meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 rxy ;
inttr 0.3
block 1 3;1 3;1 2;0 6;0 6;3 5;
bb 1 1 1 2 2 1 1;
lrep 1 ;
endpart
block 1 5;1 7;1 3;0 6;0 6;0 3;
trbb 1 1 2 2 2 2 1 sw;
lrep 1 ;
endpart
block 1 5;1 5;1 2;10 16;0 6;-2 0;
bb 1 1 2 2 2 2 2;
lrep 1 ;
endpart
block 1 3;1 3;1 3;10 16;0 6;0 3;
trbb 1 1 1 2 2 1 2 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 2;20 26;0 6;-2 0;
bb 1 1 2 2 2 2 3;
lrep 1 ;
endpart
block 1 7;1 5;1 3;20 26;0 6;0 3;
trbb 1 1 1 2 2 1 3;
lrep 1 ;
endpart
inttr 0.5
block 1 5;1 7;1 2;30 36;0 6;3 5;
bb 1 1 1 2 2 1 4;
lrep 1 ;
endpart
block 1 3;1 3;1 3;30 36;0 6;0 3;
trbb 1 1 2 2 2 2 4;
lrep 1 ;
endpart
block 1 3;1 3;1 2;40 46;0 6;3 5;
bb 1 1 1 2 2 1 5;
lrep 1 ;
endpart
block 1 5;1 5;1 3;40 46;0 6;0 3;
trbb 1 1 2 2 2 2 5;
lrep 1 ;
endpart
block 1 5;1 7;1 2;50 56;0 6;-2 0;
bb 1 1 2 2 2 2 6;
lrep 1 ;
endpart
block 1 3;1 3;1 3;50 56;0 6;0 3;
trbb 1 1 1 2 2 1 6 sw;
lrep 1 ;
endpart
block 1 7;1 7;1 2;60 66;0 6;-2 0;
bb 1 1 2 2 2 2 7;
lrep 1 ;
endpart
block 1 3;1 3;1 3;60 66;0 6;0 3;
trbb 1 1 1 2 2 1 7;
lrep 1 ;
endpart
block 1 3;1 3;1 2;70 76;0 6;-2 0;
bb 1 1 2 2 2 2 8;
lrep 1 ;
endpart
block 1 7;1 7;1 3;70 76;0 6;0 3;
trbb 1 1 1 2 2 1 8 sw;
lrep 1 ;
endpart
block 1 7;1 5;1 2;80 86;0 6;3 5;
bb 1 1 1 2 2 1 9;
lrep 1 ;
endpart
block 1 3;1 3;1 3;80 86;0 6;0 3;
trbb 1 1 2 2 2 2 9 sw;
lrep 1 ;
endpart
merge
stp 0.001
write
