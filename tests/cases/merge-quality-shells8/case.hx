c The measures of 8-node shells at merge: two unit squares side by side
c (x 0 to 2, y 0 to 1), the far corner of the second lifted to z 1.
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
