c The linear face transitions on faces of constant height of cylindrical
c parts (i the radius, j the angle, k the height), one pair a generator, ten
c apart along z: r 1..2.5 over 45 degrees, each master 2 high, its part 3,
c at the part's low or high k face: with "sw" 3 by 3 (trfg1a) and 2 by 3
c (trfg1c) the part finer, 3 by 2 (trfg1b) and 2 by 2 (trfg1d) the master
c finer; with no option 3 by 3 (trfg2a) and 2 by 3 (trfg2c) the master
c finer, 3 by 2 (trfg2b) and 2 by 2 (trfg2d) the part finer. The layer
c reaches both cylinders: every node of its faces there lies on them.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 3;1 3;1 2;1 2.5;0 45;-2 0;
bb 1 1 2 2 2 2 1;
endpart
cylinder 1 7;1 7;1 3;1 2.5;0 45;0 3;
trbb 1 1 1 2 2 1 1 sw;
endpart
cylinder 1 7;1 5;1 2;1 2.5;0 45;13 15;
bb 1 1 1 2 2 1 2;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;10 13;
trbb 1 1 2 2 2 2 2 sw;
endpart
cylinder 1 3;1 3;1 2;1 2.5;0 45;23 25;
bb 1 1 1 2 2 1 3;
endpart
cylinder 1 5;1 7;1 3;1 2.5;0 45;20 23;
trbb 1 1 2 2 2 2 3 sw;
endpart
cylinder 1 5;1 5;1 2;1 2.5;0 45;28 30;
bb 1 1 2 2 2 2 4;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;30 33;
trbb 1 1 1 2 2 1 4 sw;
endpart
cylinder 1 7;1 7;1 2;1 2.5;0 45;43 45;
bb 1 1 1 2 2 1 5;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;40 43;
trbb 1 1 2 2 2 2 5;
endpart
cylinder 1 3;1 3;1 2;1 2.5;0 45;48 50;
bb 1 1 2 2 2 2 6;
endpart
cylinder 1 7;1 5;1 3;1 2.5;0 45;50 53;
trbb 1 1 1 2 2 1 6;
endpart
cylinder 1 5;1 7;1 2;1 2.5;0 45;63 65;
bb 1 1 1 2 2 1 7;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;60 63;
trbb 1 1 2 2 2 2 7;
endpart
cylinder 1 3;1 3;1 2;1 2.5;0 45;68 70;
bb 1 1 2 2 2 2 8;
endpart
cylinder 1 5;1 5;1 3;1 2.5;0 45;70 73;
trbb 1 1 1 2 2 1 8;
endpart
merge
stp 0.001
write
