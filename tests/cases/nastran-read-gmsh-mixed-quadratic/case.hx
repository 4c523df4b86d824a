c A 27-node brick of gmsh's Lagrange mesh with 9-node shells on two of
c its faces: the NASTRAN deck writes the brick as a 20-node CHEXA (a CHEXA
c holds 20 grids at most) and the shells as CQUAD8 entries, leaving the
c centres out, and says so.
readmesh nastran mixed.bdf endpart
merge
nastran
mof n.bdf
write
end
