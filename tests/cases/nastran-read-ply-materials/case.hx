c A PCOMP of five plies laid symmetrically, of three materials: MAT8 8,
c a blank MID that is the ply's before (8), MAT8 9, MAT1 10 and a blank
c MID again (10), blank thicknesses likewise the ply's before. The
c NASTRAN and NE/NASTRAN decks name each ply's own material, which the
c check of the case reads by the format's rules (a deck whose plies all
c name the first ply's material fails it).
readmesh nastran plies.bdf endpart
merge
nastran
mof back.bdf
write
ne/nastran
mof back.dat
write
end
