c The linear face transitions of trbb-face-i-cylinder-generators at the
c parts' high i face: each part r 1..2 inside its master r 2..2.5 (45
c degrees, 3 high, ten apart along z), the ratios and options as there
c (trfg1a-trfg1d with "sw", trfg2a-trfg2d with none).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 2;1 3;1 3;2 2.5;0 45;0 3;
bb 1 1 1 1 2 2 1;
endpart
cylinder 1 3;1 7;1 7;1 2;0 45;0 3;
trbb 2 1 1 2 2 2 1 sw;
endpart
cylinder 1 2;1 7;1 5;2 2.5;0 45;10 13;
bb 1 1 1 1 2 2 2;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;10 13;
trbb 2 1 1 2 2 2 2 sw;
endpart
cylinder 1 2;1 3;1 3;2 2.5;0 45;20 23;
bb 1 1 1 1 2 2 3;
endpart
cylinder 1 3;1 5;1 7;1 2;0 45;20 23;
trbb 2 1 1 2 2 2 3 sw;
endpart
cylinder 1 2;1 5;1 5;2 2.5;0 45;30 33;
bb 1 1 1 1 2 2 4;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;30 33;
trbb 2 1 1 2 2 2 4 sw;
endpart
cylinder 1 2;1 7;1 7;2 2.5;0 45;40 43;
bb 1 1 1 1 2 2 5;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;40 43;
trbb 2 1 1 2 2 2 5;
endpart
cylinder 1 2;1 3;1 3;2 2.5;0 45;50 53;
bb 1 1 1 1 2 2 6;
endpart
cylinder 1 3;1 7;1 5;1 2;0 45;50 53;
trbb 2 1 1 2 2 2 6;
endpart
cylinder 1 2;1 5;1 7;2 2.5;0 45;60 63;
bb 1 1 1 1 2 2 7;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;60 63;
trbb 2 1 1 2 2 2 7;
endpart
cylinder 1 2;1 3;1 3;2 2.5;0 45;70 73;
bb 1 1 1 1 2 2 8;
endpart
cylinder 1 3;1 5;1 5;1 2;0 45;70 73;
trbb 2 1 1 2 2 2 8;
endpart
merge
stp 0.001
write
