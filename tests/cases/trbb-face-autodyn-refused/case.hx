c Refused face transitions for AUTODYN: a ratio of 4 and a 2 by 2 face on
c a master of an even count make nothing and are no block of the deck, so
c that the blocks after them (a 2 by 2 transition made) keep their places
c and are written. The refused parts keep their own elements beside the
c face: the deck is the deck of these commands without the refused "trbb"
c lines (the test trbb.face-autodyn-refused-whole).
autodyn
mof trans.dat
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
endpart
block 1 9;1 9;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1 sw;
endpart
block 1 4;1 4;1 2;10 13;0 3;0 1;
bb 1 1 2 2 2 2 2;
endpart
block 1 7;1 7;1 3;10 13;0 3;1 2;
trbb 1 1 1 2 2 1 2;
endpart
block 1 3;1 3;1 2;30 32;0 2;0 1;
bb 1 1 2 2 2 2 3;
endpart
block 1 5;1 5;1 3;30 32;0 2;1 2;
trbb 1 1 1 2 2 1 3 sw;
endpart
merge
info
write
