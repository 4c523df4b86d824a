c The quadratic face transitions of 20-node bricks on faces of constant
c radius of cylindrical parts, one pair a generator, ten apart along z:
c each master r 1..1.5, its part r 1.5..2.5, 45 degrees and 3 high. The
c third group ("sw"): 3 by 3 (trfg3a) and 2 by 3 (trfg3c) the master
c finer, 3 by 2 (trfg3b) and 2 by 2 (trfg3d) the part finer; the fourth
c (no option): 3 by 3 (trfg4a) and 2 by 3 (trfg4c) the part finer, 3 by 2
c (trfg4b) and 2 by 2 (trfg4d) the master finer. The outer faces are
c planes and the cylinders' parabolic elements, so the volume and area are
c exact.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
cylinder 1 2;1 7;1 7;1 1.5;0 45;0 3;
bb 2 1 1 2 2 2 1;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;0 3;
trbb 1 1 1 1 2 2 1 sw;
endpart
cylinder 1 2;1 3;1 3;1 1.5;0 45;10 13;
bb 2 1 1 2 2 2 2;
endpart
cylinder 1 3;1 7;1 5;1.5 2.5;0 45;10 13;
trbb 1 1 1 1 2 2 2 sw;
endpart
cylinder 1 2;1 5;1 7;1 1.5;0 45;20 23;
bb 2 1 1 2 2 2 3;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;20 23;
trbb 1 1 1 1 2 2 3 sw;
endpart
cylinder 1 2;1 3;1 3;1 1.5;0 45;30 33;
bb 2 1 1 2 2 2 4;
endpart
cylinder 1 3;1 5;1 5;1.5 2.5;0 45;30 33;
trbb 1 1 1 1 2 2 4 sw;
endpart
cylinder 1 2;1 3;1 3;1 1.5;0 45;40 43;
bb 2 1 1 2 2 2 5;
endpart
cylinder 1 3;1 7;1 7;1.5 2.5;0 45;40 43;
trbb 1 1 1 1 2 2 5;
endpart
cylinder 1 2;1 7;1 5;1 1.5;0 45;50 53;
bb 2 1 1 2 2 2 6;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;50 53;
trbb 1 1 1 1 2 2 6;
endpart
cylinder 1 2;1 3;1 3;1 1.5;0 45;60 63;
bb 2 1 1 2 2 2 7;
endpart
cylinder 1 3;1 5;1 7;1.5 2.5;0 45;60 63;
trbb 1 1 1 1 2 2 7;
endpart
cylinder 1 2;1 5;1 5;1 1.5;0 45;70 73;
bb 2 1 1 2 2 2 8;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;70 73;
trbb 1 1 1 1 2 2 8;
endpart
merge
stp 0.001
write
end
