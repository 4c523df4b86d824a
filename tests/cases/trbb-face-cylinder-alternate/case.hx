c The linear face transitions alternating the two groups cell by cell in
c cylindrical parts (r 1..2.5 over 45 degrees): "alt" on the part's low k
c face, 3 by 3 with the part finer (12 x 12 cells against 4 x 4); "sw
c alt" on the part's high k face, 2 by 3 with the master finer (8 x 12
c against 4 x 4); "alt" on the part's face of constant radius r = 1.5, 3
c by 3 with the master finer (12 x 12 against 4 x 4). The cells' nodes on
c their shared sides are one node each, those on the cylinders on them.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 5;1 5;1 2;1 2.5;0 45;-2 0;
bb 1 1 2 2 2 2 1;
endpart
cylinder 1 13;1 13;1 3;1 2.5;0 45;0 3;
trbb 1 1 1 2 2 1 1 alt;
endpart
cylinder 1 9;1 13;1 2;1 2.5;0 45;13 15;
bb 1 1 1 2 2 1 2;
endpart
cylinder 1 5;1 5;1 3;1 2.5;0 45;10 13;
trbb 1 1 2 2 2 2 2 sw alt;
endpart
cylinder 1 2;1 13;1 13;1 1.5;0 45;20 23;
bb 2 1 1 2 2 2 3;
endpart
cylinder 1 3;1 5;1 5;1.5 2.5;0 45;20 23;
trbb 1 1 1 1 2 2 3 alt;
endpart
merge
stp 0.001
write
