c The linear face transitions on faces of constant angle of cylindrical
c parts (i the radius, j the angle, k the height), one pair a generator, ten
c apart along z: each master over 0..20 degrees, its part over 20..45, r
c 1..2.5 and 3 high, the pairs' ratios and options those of
c trbb-face-i-cylinder-generators (trfg1a-trfg1d with "sw", trfg2a-trfg2d
c with none). The transition's layer reaches both cylinders: every node of
c its faces there lies on them.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 3;1 3;1 3;1 2.5;0 20;0 3;
bb 1 2 1 2 2 2 1;
endpart
cylinder 1 7;1 3;1 7;1 2.5;20 45;0 3;
trbb 1 1 1 2 1 2 1 sw;
endpart
cylinder 1 7;1 3;1 5;1 2.5;0 20;10 13;
bb 1 2 1 2 2 2 2;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;10 13;
trbb 1 1 1 2 1 2 2 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 20;20 23;
bb 1 2 1 2 2 2 3;
endpart
cylinder 1 5;1 3;1 7;1 2.5;20 45;20 23;
trbb 1 1 1 2 1 2 3 sw;
endpart
cylinder 1 5;1 3;1 5;1 2.5;0 20;30 33;
bb 1 2 1 2 2 2 4;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;30 33;
trbb 1 1 1 2 1 2 4 sw;
endpart
cylinder 1 7;1 3;1 7;1 2.5;0 20;40 43;
bb 1 2 1 2 2 2 5;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;40 43;
trbb 1 1 1 2 1 2 5;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 20;50 53;
bb 1 2 1 2 2 2 6;
endpart
cylinder 1 7;1 3;1 5;1 2.5;20 45;50 53;
trbb 1 1 1 2 1 2 6;
endpart
cylinder 1 5;1 3;1 7;1 2.5;0 20;60 63;
bb 1 2 1 2 2 2 7;
endpart
cylinder 1 3;1 3;1 3;1 2.5;20 45;60 63;
trbb 1 1 1 2 1 2 7;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 20;70 73;
bb 1 2 1 2 2 2 8;
endpart
cylinder 1 5;1 3;1 5;1 2.5;20 45;70 73;
trbb 1 1 1 2 1 2 8;
endpart
merge
stp 0.001
write
