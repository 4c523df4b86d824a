c The measures of 8-node shells at merge: two unit squares side by side
c (x 0 to 2, y 0 to 1), the far corner of the second lifted to z 1. The
c lifted one: area 1.280924 by the 2 x 2 rule on its hyperbolic surface,
c corner angles 90, 90, 60 (at the lifted corner) and 90, normals 54.73561
c (between corners 1 and 3) and 60 degrees apart (2 and 4), edges 1 and
c sqrt 2, point areas 0.25 to 0.3745011 (subvol); at the 2 x 2 points of
c the 20-node solid it is extruded into (half thickness (2 + 2 sqrt 2)/8
c along its node normals), relative Jacobians 0.8875187 to 1.082318 and
c stiffnesses 1.178683 to 1.498070; the flat one 1 everywhere.
lsdyna keyword
quadratic
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 2 ;
block 1 2 3 ; 1 2 ; 1 ; 0 1 2 ; 0 1 ; 0 ;
pb 3 2 1 3 2 1 z 1
endpart
merge
measure volume
measure avolume
measure jacobian
measure stiffn
measure orthogon
measure triangle
measure warp
measure aspect
measure subvol
end
