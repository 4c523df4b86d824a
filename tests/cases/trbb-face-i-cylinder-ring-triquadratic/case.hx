c The 3 by 3 quadratic face transitions of 27-node bricks on the face of
c constant radius of whole rings (0..360 degrees, the seam at 0 joined by
c the merge), 3 high, the masters r 1..1.5, the parts r 1.5..4: with "sw"
c (trfg3a) the master finer (24 x 6 elements against 8 x 2), with no
c option (trfg4a) the part finer. The layer closes on itself at the seam.
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
cylinder 1 2;1 25;1 7;1 1.5;0 360;0 3;
bb 2 1 1 2 2 2 1;
endpart
cylinder 1 3;1 9;1 3;1.5 4;0 360;0 3;
trbb 1 1 1 1 2 2 1 sw;
endpart
cylinder 1 2;1 9;1 3;1 1.5;0 360;10 13;
bb 2 1 1 2 2 2 2;
endpart
cylinder 1 3;1 25;1 7;1.5 4;0 360;10 13;
trbb 1 1 1 1 2 2 2;
endpart
merge
stp 0.001
write
end
