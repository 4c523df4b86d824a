c The nodal measures of the merged mesh: a block of a unit brick and a
c brick of length 2 along x, a unit brick as a second part beside it
c (merged at x = 3 by "stp"), and a flat unit square shell apart. The nodal
c averages of the determinant, the relative Jacobian, the stiffness and the
c volume-weighted relative Jacobian, each with its range, mean and
c deviation (the nodes of the two bricks at x = 3 one node), the statistics
c left for the calculator, "elm" on the nodal values in and out of range,
c "elmoff", and a nodal measure with no part shown
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 2 ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 3 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 3 4 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 ; 10 11 ; 0 1 ; 0.5 ;
mate 2
endpart
merge
stp 0.01
measure anjac
dc %mean
dc %standev
dc %minmea
dc %maxmea
elm 0.18 0.19
elm 0.2 0.24
measure annjac
measure anstif
measure wannjac
dc %mean
elm 1.6 1.7
elmoff
rp 1
rp 2
rp 3
measure anjac
dc %mean
end
