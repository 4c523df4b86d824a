c The quadratic face transitions of 20-node bricks on faces of constant
c angle of cylindrical parts, one pair a generator, ten apart along z: each
c master over 0..20 degrees, its part over 20..45, r 1..2.5 and 3 high, the
c ratios and options those of trbb-face-i-cylinder-quadratic-groups
c (trfg3a-trfg3d with "sw", trfg4a-trfg4d with none). Every node of the
c layer's faces on the cylinders lies on them.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
cylinder 1 7;1 3;1 7;1 2.5;0 20;0 3;
bb 1 2 1 2 2 2 1;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;0 3;
trbb 1 1 1 2 1 2 1 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 20;10 13;
bb 1 2 1 2 2 2 2;
endpart
cylinder 1 7;1 3;1 5;1 2.5;20 45;10 13;
trbb 1 1 1 2 1 2 2 sw;
endpart
cylinder 1 5;1 3;1 7;1 2.5;0 20;20 23;
bb 1 2 1 2 2 2 3;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;20 23;
trbb 1 1 1 2 1 2 3 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 20;30 33;
bb 1 2 1 2 2 2 4;
endpart
cylinder 1 5;1 3;1 5;1 2.5;20 45;30 33;
trbb 1 1 1 2 1 2 4 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 20;40 43;
bb 1 2 1 2 2 2 5;
endpart
cylinder 1 7;1 3;1 7;1 2.5;20 45;40 43;
trbb 1 1 1 2 1 2 5;
endpart
cylinder 1 7;1 3;1 5;1 2.5;0 20;50 53;
bb 1 2 1 2 2 2 6;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;50 53;
trbb 1 1 1 2 1 2 6;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 20;60 63;
bb 1 2 1 2 2 2 7;
endpart
cylinder 1 5;1 3;1 7;1 2.5;20 45;60 63;
trbb 1 1 1 2 1 2 7;
endpart
cylinder 1 5;1 3;1 5;1 2.5;0 20;70 73;
bb 1 2 1 2 2 2 8;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;70 73;
trbb 1 1 1 2 1 2 8;
endpart
merge
stp 0.001
write
end
