c The unit cube as N x N x N 20-node bricks (N = %n, set by bench/quadratic-gmsh),
c quadratic through the ICFEP code, written as an LS-DYNA keyword deck
icfep
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
merge
write
end
