c Corner pressures of a NASTRAN deck in every deck they reach: a CTRIA3's
c three (1, 2, 3) kept at its corners, the third again at its fourth (the
c NASTRAN deck's P4, the DYNA3D deck's fourth corner), the keyword deck's
c one value of a segment their mean 2 (the build before counted the third
c twice: 2.25); a CHEXA face's four (1, 2, 3, 6) taken as their mean 3.
c The keyword and DYNA3D decks take LS-DYNA materials of the two parts.
readmesh nastran corners.bdf endpart
merge
nastran
mof back.bdf
write
lsdyna keyword
lsdymats 1 1 struct e 2.057e11 pr 0.3 rho 7850 ;
lsdymats 2 1 struct shel e 2.057e11 pr 0.3 rho 7850 ;
mof back.k
write
dyna3d
mof back.d3
write
end
