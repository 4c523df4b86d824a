readmesh lsdyna a.k endpart
merge
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdyna keyword
mof b.k
write
abaqus
mof b.inp
write
end
