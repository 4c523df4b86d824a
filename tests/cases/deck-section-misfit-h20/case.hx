c A 20-node brick (quadratic through the ICFEP code) of a shell material
c is warned of as having an incorrect material, as an 8-node one is
icfep
lsdyna keyword
mof misfit.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1;
endpart
merge
write
end
