c A block of 2 x 2 x 2 SPH particles ("sparticl"): eight *ELEMENT_SPH
c cards, each mass the particle's volume times the density (975)
lsdyna keyword
mof sph.k
lsdymats 1 1 struct sph e 2.1e11 pr 0.3 rho 7800 ;
sparticl
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
