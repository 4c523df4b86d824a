c The linear face transitions on faces of constant radius of cylindrical
c parts (i the radius, j the angle, k the height), one pair a generator, ten
c apart along z: each master r 1..1.5, its part r 1.5..2.5, both over 45
c degrees and 3 high. With "sw": 3 by 3 (trfg1a) the part finer, 3 by 2
c (trfg1b) and 2 by 2 (trfg1d) the master finer, 2 by 3 (trfg1c) the part
c finer; with no option: 3 by 3 (trfg2a) and 2 by 3 (trfg2c) the master
c finer, 3 by 2 (trfg2b) and 2 by 2 (trfg2d) the part finer. Each face
c meets its master node for node; the outer faces are the planes of z and
c of the angle and the two cylinders' chords, so the faceted volume and
c area are exact.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 2;1 3;1 3;1 1.5;0 45;0 3;
bb 2 1 1 2 2 2 1;
endpart
cylinder 1 3;1 7;1 7;1.5 2.5;0 45;0 3;
trbb 1 1 1 1 2 2 1 sw;
endpart
cylinder 1 2;1 7;1 5;1 1.5;0 45;10 13;
bb 2 1 1 2 2 2 2;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;10 13;
trbb 1 1 1 1 2 2 2 sw;
endpart
cylinder 1 2;1 3;1 3;1 1.5;0 45;20 23;
bb 2 1 1 2 2 2 3;
endpart
cylinder 1 3;1 5;1 7;1.5 2.5;0 45;20 23;
trbb 1 1 1 1 2 2 3 sw;
endpart
cylinder 1 2;1 5;1 5;1 1.5;0 45;30 33;
bb 2 1 1 2 2 2 4;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;30 33;
trbb 1 1 1 1 2 2 4 sw;
endpart
cylinder 1 2;1 7;1 7;1 1.5;0 45;40 43;
bb 2 1 1 2 2 2 5;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;40 43;
trbb 1 1 1 1 2 2 5;
endpart
cylinder 1 2;1 3;1 3;1 1.5;0 45;50 53;
bb 2 1 1 2 2 2 6;
endpart
cylinder 1 3;1 7;1 5;1.5 2.5;0 45;50 53;
trbb 1 1 1 1 2 2 6;
endpart
cylinder 1 2;1 5;1 7;1 1.5;0 45;60 63;
bb 2 1 1 2 2 2 7;
endpart
cylinder 1 3;1 3;1 3;1.5 2.5;0 45;60 63;
trbb 1 1 1 1 2 2 7;
endpart
cylinder 1 2;1 3;1 3;1 1.5;0 45;70 73;
bb 2 1 1 2 2 2 8;
endpart
cylinder 1 3;1 5;1 5;1.5 2.5;0 45;70 73;
trbb 1 1 1 1 2 2 8;
endpart
merge
stp 0.001
write
