c A 27-node brick of gmsh's Lagrange mesh with 9-node shells on two of
c its faces: the NASTRAN deck writes the brick whole and the shells as
c CQUAD8 entries, and says so, though the brick keeps their centres.
readmesh nastran mixed.bdf endpart
merge
nastran
mof n.bdf
write
end
