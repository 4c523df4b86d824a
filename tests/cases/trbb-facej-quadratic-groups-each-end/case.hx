c The quadratic face transitions of 20-node bricks on faces of constant j
c at the ends and on the sides the other cases leave out, each part two
c elements through its thickness (3 along j) beside a master of two (2
c along j), the pair 6 x 5 x 6, ten apart along x, in this order. The
c third group ("sw"): 3 by 3 (trfg3a) the part finer at the low and the
c high j face and the master finer at the high one; 3 by 2 (trfg3b) the
c part finer and the master finer at the low j face and the master finer
c at the high one; 2 by 3 (trfg3c) the part finer and the master finer at
c the low j face and the part finer at the high one; 2 by 2 (trfg3d) the
c master finer at the low j face, the part finer and the master finer at
c the high one. The fourth group (no option): 3 by 3 (trfg4a) the part
c finer and the master finer at the low j face and the master finer at the
c high one; 3 by 2 (trfg4b) the part finer at the low j face, the part
c finer and the master finer at the high one; 2 by 3 (trfg4c) the master
c finer at the low j face, the part finer and the master finer at the
c high one; 2 by 2 (trfg4d) the master finer at the high j face.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 3;1 3;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
endpart
block 1 7;1 3;1 7;0 6;0 3;0 6;
trbb 1 1 1 2 1 2 1 sw;
endpart
block 1 3;1 3;1 3;10 16;3 5;0 6;
bb 1 1 1 2 1 2 2;
endpart
block 1 7;1 3;1 7;10 16;0 3;0 6;
trbb 1 2 1 2 2 2 2 sw;
endpart
block 1 7;1 3;1 7;20 26;3 5;0 6;
bb 1 1 1 2 1 2 3;
endpart
block 1 3;1 3;1 3;20 26;0 3;0 6;
trbb 1 2 1 2 2 2 3 sw;
endpart
block 1 3;1 3;1 3;30 36;-2 0;0 6;
bb 1 2 1 2 2 2 4;
endpart
block 1 7;1 3;1 5;30 36;0 3;0 6;
trbb 1 1 1 2 1 2 4 sw;
endpart
block 1 7;1 3;1 5;40 46;-2 0;0 6;
bb 1 2 1 2 2 2 5;
endpart
block 1 3;1 3;1 3;40 46;0 3;0 6;
trbb 1 1 1 2 1 2 5 sw;
endpart
block 1 7;1 3;1 5;50 56;3 5;0 6;
bb 1 1 1 2 1 2 6;
endpart
block 1 3;1 3;1 3;50 56;0 3;0 6;
trbb 1 2 1 2 2 2 6 sw;
endpart
block 1 3;1 3;1 3;60 66;-2 0;0 6;
bb 1 2 1 2 2 2 7;
endpart
block 1 5;1 3;1 7;60 66;0 3;0 6;
trbb 1 1 1 2 1 2 7 sw;
endpart
block 1 5;1 3;1 7;70 76;-2 0;0 6;
bb 1 2 1 2 2 2 8;
endpart
block 1 3;1 3;1 3;70 76;0 3;0 6;
trbb 1 1 1 2 1 2 8 sw;
endpart
block 1 3;1 3;1 3;80 86;3 5;0 6;
bb 1 1 1 2 1 2 9;
endpart
block 1 5;1 3;1 7;80 86;0 3;0 6;
trbb 1 2 1 2 2 2 9 sw;
endpart
block 1 5;1 3;1 5;90 96;-2 0;0 6;
bb 1 2 1 2 2 2 10;
endpart
block 1 3;1 3;1 3;90 96;0 3;0 6;
trbb 1 1 1 2 1 2 10 sw;
endpart
block 1 3;1 3;1 3;100 106;3 5;0 6;
bb 1 1 1 2 1 2 11;
endpart
block 1 5;1 3;1 5;100 106;0 3;0 6;
trbb 1 2 1 2 2 2 11 sw;
endpart
block 1 5;1 3;1 5;110 116;3 5;0 6;
bb 1 1 1 2 1 2 12;
endpart
block 1 3;1 3;1 3;110 116;0 3;0 6;
trbb 1 2 1 2 2 2 12 sw;
endpart
block 1 3;1 3;1 3;120 126;-2 0;0 6;
bb 1 2 1 2 2 2 13;
endpart
block 1 7;1 3;1 7;120 126;0 3;0 6;
trbb 1 1 1 2 1 2 13;
endpart
block 1 7;1 3;1 7;130 136;-2 0;0 6;
bb 1 2 1 2 2 2 14;
endpart
block 1 3;1 3;1 3;130 136;0 3;0 6;
trbb 1 1 1 2 1 2 14;
endpart
block 1 7;1 3;1 7;140 146;3 5;0 6;
bb 1 1 1 2 1 2 15;
endpart
block 1 3;1 3;1 3;140 146;0 3;0 6;
trbb 1 2 1 2 2 2 15;
endpart
block 1 3;1 3;1 3;150 156;-2 0;0 6;
bb 1 2 1 2 2 2 16;
endpart
block 1 7;1 3;1 5;150 156;0 3;0 6;
trbb 1 1 1 2 1 2 16;
endpart
block 1 3;1 3;1 3;160 166;3 5;0 6;
bb 1 1 1 2 1 2 17;
endpart
block 1 7;1 3;1 5;160 166;0 3;0 6;
trbb 1 2 1 2 2 2 17;
endpart
block 1 7;1 3;1 5;170 176;3 5;0 6;
bb 1 1 1 2 1 2 18;
endpart
block 1 3;1 3;1 3;170 176;0 3;0 6;
trbb 1 2 1 2 2 2 18;
endpart
block 1 5;1 3;1 7;180 186;-2 0;0 6;
bb 1 2 1 2 2 2 19;
endpart
block 1 3;1 3;1 3;180 186;0 3;0 6;
trbb 1 1 1 2 1 2 19;
endpart
block 1 3;1 3;1 3;190 196;3 5;0 6;
bb 1 1 1 2 1 2 20;
endpart
block 1 5;1 3;1 7;190 196;0 3;0 6;
trbb 1 2 1 2 2 2 20;
endpart
block 1 5;1 3;1 7;200 206;3 5;0 6;
bb 1 1 1 2 1 2 21;
endpart
block 1 3;1 3;1 3;200 206;0 3;0 6;
trbb 1 2 1 2 2 2 21;
endpart
block 1 5;1 3;1 5;210 216;3 5;0 6;
bb 1 1 1 2 1 2 22;
endpart
block 1 3;1 3;1 3;210 216;0 3;0 6;
trbb 1 2 1 2 2 2 22;
endpart
merge
stp 0.001
write
end
