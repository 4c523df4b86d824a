c The quadratic face transitions of trbb-facej-cylinder-quadratic-groups
c at the parts' high j face: each part over 0..25 degrees beside its
c master over 25..45 (r 1..2.5, 3 high, ten apart along z), the ratios
c and options as there (trfg3a-trfg3d with "sw", trfg4a-trfg4d with
c none).
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
cylinder 1 7;1 3;1 7;1 2.5;25 45;0 3;
bb 1 1 1 2 1 2 1;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 25;0 3;
trbb 1 2 1 2 2 2 1 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;25 45;10 13;
bb 1 1 1 2 1 2 2;
endpart
cylinder 1 7;1 3;1 5;1 2.5;0 25;10 13;
trbb 1 2 1 2 2 2 2 sw;
endpart
cylinder 1 5;1 3;1 7;1 2.5;25 45;20 23;
bb 1 1 1 2 1 2 3;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 25;20 23;
trbb 1 2 1 2 2 2 3 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;25 45;30 33;
bb 1 1 1 2 1 2 4;
endpart
cylinder 1 5;1 3;1 5;1 2.5;0 25;30 33;
trbb 1 2 1 2 2 2 4 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;25 45;40 43;
bb 1 1 1 2 1 2 5;
endpart
cylinder 1 7;1 3;1 7;1 2.5;0 25;40 43;
trbb 1 2 1 2 2 2 5;
endpart
cylinder 1 7;1 3;1 5;1 2.5;25 45;50 53;
bb 1 1 1 2 1 2 6;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 25;50 53;
trbb 1 2 1 2 2 2 6;
endpart
cylinder 1 3;1 3;1 3;1 2.5;25 45;60 63;
bb 1 1 1 2 1 2 7;
endpart
cylinder 1 5;1 3;1 7;1 2.5;0 25;60 63;
trbb 1 2 1 2 2 2 7;
endpart
cylinder 1 5;1 3;1 5;1 2.5;25 45;70 73;
bb 1 1 1 2 1 2 8;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 25;70 73;
trbb 1 2 1 2 2 2 8;
endpart
merge
stp 0.001
write
end
