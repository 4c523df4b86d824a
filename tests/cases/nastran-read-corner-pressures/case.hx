c Corner pressures of a NASTRAN deck in every deck they reach: a CTRIA3's
c three (1, 2, 3) kept at its corners, the third again at its fourth (the
c NASTRAN deck's P4, the DYNA3D deck's fourth corner), the keyword deck's
c one value of a segment their mean 2 (the build before counted the third
c twice: 2.25); a CHEXA face's four (1, 2, 3, 6) taken as their mean 3.
readmesh nastran corners.bdf endpart
merge
nastran
mof back.bdf
write
lsdyna keyword
mof back.k
write
dyna3d
mof back.d3
write
end
