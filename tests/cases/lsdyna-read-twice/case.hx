c Two LS-DYNA parts in one run: the first deck's part ids 11 and 12 take
c materials 1 and 2; a material command then makes material 5; the second
c deck's part id 12 keeps material 2 and its new part id 13 takes the next
c after the five defined, material 6. The materials the decks made are
c then defined, so that the deck writes their parts.
lsdyna keyword
mof out.k
readmesh lsdyna a.k endpart
lsdymats 5 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
readmesh lsdyna b.k endpart
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 6 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
