c B1: the unit cube as N x N x N hexahedra (N = %n, set by bench/compare-gmsh)
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
merge
t 1e-6
write
end
