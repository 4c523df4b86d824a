c Shell thicknesses from the properties of a NASTRAN deck: the CQUAD4 of
c PSHELL 20 (T = 0.25) in pshell-thickness.bdf, and in plies.bdf a CQUAD4 of
c a PCOMP of plies 0.1, 0.1 and 0.2 laid symmetrically (0.8), a CTRIA3 of
c thicknesses given as fractions of its PSHELL's 0.5 (0.25, 0.5, 0.5) and a
c CSHEAR of PSHEAR T = 0.3. The ABAQUS deck has each section's thickness
c (meshio reads it: the test nastran.read-shell-thickness-abaqus), the
c NASTRAN deck the shells' thicknesses and the PSHELL, PSHEAR or PCOMP of
c each shell material read (the PCOMP's plies with the thickness of the
c ply before where the deck leaves it blank).
readmesh nastran pshell-thickness.bdf
endpart
readmesh nastran plies.bdf
endpart
merge
abaqus
mof thick.inp
write
nastran
mof thick.bdf
write
end
