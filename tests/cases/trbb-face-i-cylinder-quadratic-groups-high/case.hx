c The quadratic face transitions of trbb-face-i-cylinder-quadratic-groups
c at the parts' high i face: each part r 1..2 inside its master r 2..2.5
c (45 degrees, 3 high, ten apart along z), the ratios and options as
c there (trfg3a-trfg3d with "sw", trfg4a-trfg4d with none).
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
cylinder 1 2;1 7;1 7;2 2.5;0 45;0 3;
bb 1 1 1 1 2 2 1;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;0 3;
trbb 2 1 1 2 2 2 1 sw;
endpart
cylinder 1 2;1 3;1 3;2 2.5;0 45;10 13;
bb 1 1 1 1 2 2 2;
endpart
cylinder 1 3;1 7;1 5;1 2;0 45;10 13;
trbb 2 1 1 2 2 2 2 sw;
endpart
cylinder 1 2;1 5;1 7;2 2.5;0 45;20 23;
bb 1 1 1 1 2 2 3;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;20 23;
trbb 2 1 1 2 2 2 3 sw;
endpart
cylinder 1 2;1 3;1 3;2 2.5;0 45;30 33;
bb 1 1 1 1 2 2 4;
endpart
cylinder 1 3;1 5;1 5;1 2;0 45;30 33;
trbb 2 1 1 2 2 2 4 sw;
endpart
cylinder 1 2;1 3;1 3;2 2.5;0 45;40 43;
bb 1 1 1 1 2 2 5;
endpart
cylinder 1 3;1 7;1 7;1 2;0 45;40 43;
trbb 2 1 1 2 2 2 5;
endpart
cylinder 1 2;1 7;1 5;2 2.5;0 45;50 53;
bb 1 1 1 1 2 2 6;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;50 53;
trbb 2 1 1 2 2 2 6;
endpart
cylinder 1 2;1 3;1 3;2 2.5;0 45;60 63;
bb 1 1 1 1 2 2 7;
endpart
cylinder 1 3;1 5;1 7;1 2;0 45;60 63;
trbb 2 1 1 2 2 2 7;
endpart
cylinder 1 2;1 5;1 5;2 2.5;0 45;70 73;
bb 1 1 1 1 2 2 8;
endpart
cylinder 1 3;1 3;1 3;1 2;0 45;70 73;
trbb 2 1 1 2 2 2 8;
endpart
merge
stp 0.001
write
end
