c A coordinate assignment in both parts of a 3 by 3 face transition: both
c tilt by z = z + 0.1*x; the transition's coarse face, placed on the
c master's side as it stood before its assignment, takes the part's
c assignment at its points, so the parts still meet node to node (12
c nodes merged, 292 in all).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 3;1 2;0 6;0 4;0 2;
z = z + 0.1*x
bb 1 1 2 2 2 2 5;
endpart
block 1 10;1 7;1 4;0 6;0 4;2 5;
z = z + 0.1*x
trbb 1 1 1 2 2 1 5 sw;
endpart
merge
stp 0.001
write
