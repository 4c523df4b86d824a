c Face transitions for AUTODYN whose cells alternate the two linear
c patterns ("alt" from the first, "sw alt" from the second): each cell is
c a window of its own, laid as a structured block of four node layers
c with its own box line, so that every window is a block of the deck and
c the blocks after it keep their places (the windows' lines under one
c number had the writer read the first alone and shift every later block). 3 by 3 on a master of 3 x 3
c nodes (four cells), 3 by 2 (two), 2 by 3 on 5 x 3 (four), 2 by 2 on
c 5 x 5 (four), all on faces of constant k.
autodyn
mof trans.dat
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
endpart
block 1 7;1 7;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1 alt;
endpart
block 1 3;1 3;1 2;10 12;0 2;0 1;
bb 1 1 2 2 2 2 2;
endpart
block 1 7;1 5;1 3;10 12;0 2;1 2;
trbb 1 1 1 2 2 1 2 sw alt;
endpart
block 1 5;1 3;1 2;20 24;0 2;0 1;
bb 1 1 2 2 2 2 3;
endpart
block 1 9;1 7;1 3;20 24;0 2;1 2;
trbb 1 1 1 2 2 1 3 alt;
endpart
block 1 5;1 5;1 2;30 34;0 4;0 1;
bb 1 1 2 2 2 2 4;
endpart
block 1 9;1 9;1 3;30 34;0 4;1 2;
trbb 1 1 1 2 2 1 4 sw alt;
endpart
merge
info
write
