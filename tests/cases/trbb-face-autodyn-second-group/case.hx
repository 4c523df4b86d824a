c Face transitions for AUTODYN with the second pattern (no option): each
c generator lays the zone as a structured block of four node layers over
c the fine face (fine, two blended layers, the coarse face's copies,
c placeholders where a layer has no point), its box line "1 R 1 Q 1 4",
c and builds no brick. Against a master of 3 x 3 nodes: 7 x 7 (trfg2a),
c 7 x 5 (trfg2b), 5 x 4 on 3 x 2 (trfg2c), 5 x 5 (trfg2d), all on faces of
c constant k; trfg2a on a face of constant i, trfg2d on one of constant j.
c Each pair writes the master's block, the part's (its layer beside the
c face placeholders) and the transition's.
autodyn
mof trans.dat
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
endpart
block 1 7;1 7;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1;
endpart
block 1 3;1 3;1 2;10 12;0 2;0 1;
bb 1 1 2 2 2 2 2;
endpart
block 1 7;1 5;1 3;10 12;0 2;1 2;
trbb 1 1 1 2 2 1 2;
endpart
block 1 3;1 2;1 2;20 22;0 2;0 1;
bb 1 1 2 2 2 2 3;
endpart
block 1 5;1 4;1 3;20 22;0 2;1 2;
trbb 1 1 1 2 2 1 3;
endpart
block 1 3;1 3;1 2;30 32;0 2;0 1;
bb 1 1 2 2 2 2 4;
endpart
block 1 5;1 5;1 3;30 32;0 2;1 2;
trbb 1 1 1 2 2 1 4;
endpart
block 1 2;1 3;1 3;0 1;50 52;0 2;
bb 2 1 1 2 2 2 5;
endpart
block 1 3;1 7;1 7;1 3;50 52;0 2;
trbb 1 1 1 1 2 2 5;
endpart
block 1 3;1 2;1 3;60 62;0 1;0 2;
bb 1 2 1 2 2 2 6;
endpart
block 1 5;1 3;1 5;60 62;1 3;0 2;
trbb 1 1 1 2 1 2 6;
endpart
merge
info
write
