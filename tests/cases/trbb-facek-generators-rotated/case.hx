c The linear face transitions of trbb-facek-generators (trfg1c and trfg1d
c with "sw", trfg2a-trfg2d with no option, at both ends of their parts,
c the part finer and the master finer) with "inttr 0.3" and every part
c turned about x by 25 degrees and about z by 40 ("lct", "lrep"): the
c interfaces lie askew in space, the transitions' inner planes nearer the
c coarse side, and each face still meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 rx 25 rz 40 ;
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
merge
stp 0.001
write
