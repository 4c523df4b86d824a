c A unit brick sheared by half its height along x (its top face moved by
c 0.5): volume 1, a relative Jacobian of 1 but a stiffness of 1.640388
c (the ratio of the shear's largest and smallest singular values), an edge
c ratio of sqrt(1.25) and its shortest edge; then the deck
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 1 2 1 2 2 x 0.5
pb 2 1 2 2 2 2 x 1.5
endpart
merge
measure volume
measure jacobian
measure stiffn
measure aspect
measure smallest
mof sheared.k
write
end
