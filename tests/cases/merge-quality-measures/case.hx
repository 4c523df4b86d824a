c The quality measures of the merged mesh: two bricks of volumes 1 and 2
c (the second stretched along x), a unit square shell of thickness 1 at z
c 0.5 beside them, and a unit brick given with its layers from top to
c bottom. Every element measure with its range, mean and deviation, the
c statistics left for the calculator, the Jacobians at the 27 points of
c order 3 ("vigq"), the turned-over brick alone, no shown part (the
c statistics 0), and the deck
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 2 ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 3 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 ; 5 6 ; 0 1 ; 0.5 ;
mate 2
endpart
block 1 2 ; 1 2 ; 1 2 ; 10 11 ; 0 1 ; 1 0 ;
endpart
merge
measure volume
dc %mean
dc %standev
dc %minmea
dc %maxmea
measure avolume
measure jacobian
measure stiffn
measure pointvol
measure smallest
measure aspect
measure subvol
measure orthogon
measure triangle
measure warp
vigq 3
measure jacobian
rp 1
rp 2
measure volume
rp 3
measure volume
dc %mean
mof quality.k
write
end
