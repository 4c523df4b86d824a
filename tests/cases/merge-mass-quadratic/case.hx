c Mass properties of quadratic elements (ICFEP keeps no density: every
c density is 1): a 20-node brick of the unit cube, an 8-node shell of a unit
c square at z = 0 from x = 2 to 3 (thickness 1) and a 3-node beam from
c (0, 3, 0) through (1, 3, 0) to (2, 3, 0) with end areas 1 and 3 (its
c middle area (1 0.5 + 1 0.5)(1 0.5 + 3 0.5) = 2).
c "tmass": the brick's 20 nodes 1/20 each; the shell's solid of 64 Gauss
c cells of 1/64, each octant's face-centre and body cells moved onto its
c corner and edges with a = 0.26120387 and c = 0.36939806: a corner gets
c 2 (1 + a + 2a(1 + c)) + 2 (1 + a + 2c(1 + c)) = 8.49899 cells
c (0.132797), a mid-side node 4 (1 + c + c(1 + c)) = 7.50101 (0.117203);
c the beam's nodes by segments: (11 + 2) / 24 = 0.54167, (1 + 22) / 24 +
c (22 + 3) / 24 = 2 and (33 + 2) / 24 = 1.45833. MASS = VOLUME = 6; x =
c (0.5 + 2.5 + 2 + 2 1.45833) / 6 = 1.31944, y = (0.5 + 0.5 + 12) / 6 =
c 2.16667, z = 0.5 / 6 = 0.083333; ixx = 9.13307, iyy = 4.68746, izz =
c 13.0039, ixy = 0.902778, ixz = 0.409722, iyz = 0.833333 (the sums over
c the 31 nodes, computed apart).
c "mass": the beam's row 4 at x = (5 / 6 + 23 / 6) / 4 = 1.1667; the one
c material's line and the total agree. Values of rounding size (the
c shell's z-centre 0) are masked.
c "pinfo" and "info" of the quadratic kinds
icfep
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; -1 ; 2 3 ; 0 1 ; 0 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 2 ; 3 4 ; 0 1 ;
mate 0
ibm 1 1 1 2 1 1 1 1 1 none sthi 1 tthi1 1 tthi2 3 1
endpart
merge
tmass
mass
pinfo
info
end
