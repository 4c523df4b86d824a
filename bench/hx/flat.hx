c The flat-block benchmark: the unit square as N x N shells (N = %n, set by
c bench/compare-gmsh-shells), one elastic shell material
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 NP1 ; 1 NP1 ; 1 ; 0 1 ; 0 1 ; 0 ;
endpart
merge
write
end
