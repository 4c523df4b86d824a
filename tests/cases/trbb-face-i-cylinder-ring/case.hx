c The 3 by 3 linear face transitions on the face of constant radius of
c whole rings (0..360 degrees, the seam at 0 joined by the merge), 3
c high, the masters r 1..1.5, the parts r 1.5..4: with "sw" (trfg1a) the
c master finer (24 x 6 cells against 8 x 2), with no option (trfg2a) the
c part finer. The layer runs round the ring and closes on itself at the
c seam, every node there merged.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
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
