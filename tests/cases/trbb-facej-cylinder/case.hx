c The 3 by 3 transition of the first group (trfg1a) on a face of constant
c angle of a cylindrical part (i the radius, j the angle, k the height): 4
c x 4 nodes at 20 degrees against a master of 10 x 10, the master finer.
c The master's points are placed in the part's cylindrical coordinates;
c the face meets it node for node (100 merged).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 10;1 3;1 10;1 2.5;0 20;0 3;
bb 1 2 1 2 2 2 1;
endpart
cylinder 1 4;1 3;1 4;1 2.5;20 45;0 3;
trbb 1 1 1 2 1 2 1 sw;
endpart
merge
stp 0.001
write
