c A 1-3 transition of 27-node bricks along j: a part of 3 x 18 x 2
c triquadratic bricks on a block of 3 x 6 x 2, its first element layer the
c transition (the test trbb.triquadratic-three-along-j).
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 4;1 7;1 3;0 3;0 6;0 2;
bb 1 1 2 2 2 2 3;
endpart
block 1 4;1 19;1 3;0 3;0 6;2 3;
trbb 1 1 1 2 2 1 3;
endpart
merge
stp 0.001
write
end
