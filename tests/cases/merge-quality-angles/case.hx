c The angle measures of 20-node bricks at merge. A unit brick sheared by
c half its height along x has no triangular face ("triangle"). A unit
c brick with two opposite corners moved down by 0.3 and up by 0.4: every
c face warped ("warp": the 12 angles between the normals at the ends of
c the faces' diagonals, 0 to 30.45031, mean 8.865242) and no corner right
c ("orthogon": -21.80141 to 21.80141, mean -0.5276824). Both together: the
c sheared brick's y faces, parallelograms of corner angles 90 -+ atan(1/2),
c widen the range to +-26.56505.
lsdyna keyword
quadratic
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 1 2 1 2 2 x 0.5
pb 2 1 2 2 2 2 x 1.5
endpart
block 1 2 ; 1 2 ; 1 2 ; 3 4 ; 0 1 ; 0 1 ;
pb 1 1 1 1 1 1 z -0.3
pb 2 2 2 2 2 2 z 1.4
endpart
merge
rp 2
measure triangle
rp 1
ap 2
measure warp
dc %minmea
dc %maxmea
measure orthogon
dc %mean
ap 1
measure orthogon
end
