c Boundary planes written to the LS-DYNA keyword deck: a symmetry plane
c along x through the block's face x = 0, and a finite moving stone wall
c with friction under the face x = 1, its nodes given by the part's "sw"
lsdyna keyword
mof planes.k
plane 3 0 0 0 1 0 0 0.01 symm ;
plane 2 1 0 0 -1 0 0 0.01 ston cfric 0.2 move 10 2 limit 1 0 0 1 1 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
sw 2 1 1 2 2 2 2
endpart
merge
write
end
