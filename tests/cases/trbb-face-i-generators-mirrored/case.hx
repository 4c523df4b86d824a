c The linear face transitions on faces of constant i, every part placed by
c a reflection in the plane x = 0 ("lct 1 ryz", "lrep 1"): one pair a
c generator, ten apart along z, each master 2 wide at its part's low i
c face (pairs 1, 3, 5, 7) or high one, its part 3 wide, both 6 x 6. With
c "sw": 3 by 3 (trfg1a) and 2 by 3 (trfg1c) the part finer, 3 by 2
c (trfg1b) and 2 by 2 (trfg1d) the master finer; with no option: 3 by 3
c (trfg2a) and 2 by 3 (trfg2c) the master finer, 3 by 2 (trfg2b) and 2 by
c 2 (trfg2d) the part finer. The first four pairs under "inttr 0.3", the
c others after "inttr 0.5". Each face meets its master node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 ryz ;
inttr 0.3
block 1 2;1 3;1 3;0 2;0 6;0 6;
bb 2 1 1 2 2 2 1;
lrep 1 ;
endpart
block 1 3;1 7;1 7;2 5;0 6;0 6;
trbb 1 1 1 1 2 2 1 sw;
lrep 1 ;
endpart
block 1 2;1 7;1 5;5 7;0 6;10 16;
bb 1 1 1 1 2 2 2;
lrep 1 ;
endpart
block 1 3;1 3;1 3;2 5;0 6;10 16;
trbb 2 1 1 2 2 2 2 sw;
lrep 1 ;
endpart
block 1 2;1 3;1 3;0 2;0 6;20 26;
bb 2 1 1 2 2 2 3;
lrep 1 ;
endpart
block 1 3;1 5;1 7;2 5;0 6;20 26;
trbb 1 1 1 1 2 2 3 sw;
lrep 1 ;
endpart
block 1 2;1 5;1 5;5 7;0 6;30 36;
bb 1 1 1 1 2 2 4;
lrep 1 ;
endpart
block 1 3;1 3;1 3;2 5;0 6;30 36;
trbb 2 1 1 2 2 2 4 sw;
lrep 1 ;
endpart
inttr 0.5
block 1 2;1 7;1 7;0 2;0 6;40 46;
bb 2 1 1 2 2 2 5;
lrep 1 ;
endpart
block 1 3;1 3;1 3;2 5;0 6;40 46;
trbb 1 1 1 1 2 2 5;
lrep 1 ;
endpart
block 1 2;1 3;1 3;5 7;0 6;50 56;
bb 1 1 1 1 2 2 6;
lrep 1 ;
endpart
block 1 3;1 7;1 5;2 5;0 6;50 56;
trbb 2 1 1 2 2 2 6;
lrep 1 ;
endpart
block 1 2;1 5;1 7;0 2;0 6;60 66;
bb 2 1 1 2 2 2 7;
lrep 1 ;
endpart
block 1 3;1 3;1 3;2 5;0 6;60 66;
trbb 1 1 1 1 2 2 7;
lrep 1 ;
endpart
block 1 2;1 3;1 3;5 7;0 6;70 76;
bb 1 1 1 1 2 2 8;
lrep 1 ;
endpart
block 1 3;1 5;1 5;2 5;0 6;70 76;
trbb 2 1 1 2 2 2 8;
lrep 1 ;
endpart
merge
stp 0.001
write
