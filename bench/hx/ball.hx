c B3: a ball of 7 blocks, an inner cube and six shell blocks, the outer
c faces projected onto the sphere of radius 1 (N cells along each block edge)
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sp 0 0 0 1
block 1 NP1 N2P1 N3P1 ; 1 NP1 N2P1 N3P1 ; 1 NP1 N2P1 N3P1 ; -1 -0.3 0.3 1 ; -1 -0.3 0.3 1 ; -1 -0.3 0.3 1 ;
dei 1 2 0 3 4 ; 1 2 0 3 4 ; ;
dei 1 2 0 3 4 ; ; 1 2 0 3 4 ;
dei ; 1 2 0 3 4 ; 1 2 0 3 4 ;
sfi -1 -4 ; -1 -4 ; -1 -4 ; sd 1
endpart
merge
t 1e-6
write
end
