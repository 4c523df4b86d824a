c A NASTRAN deck read with "cvtab" and written as a NASTRAN deck again:
c grids in small, large and free fields with replication ("=" and "=1"),
c four of them in a system of their own (CORD2R 7: origin at z = 1, the
c basic axes), one with a PS code; a brick, a quadrilateral shell with its
c thicknesses, a triangle, a bar with its orientation vector, a rod, a
c spring of its own stiffness, a spot weld, a pressure and two nodal loads
c (the moment along the line of two grids). Each property with its material
c is a material of the part; the grid after ENDDATA is not read. The
c conversion tables go to the journal as comment lines.
nastran
mof wing.nas
readmesh nastran wing.bdf cvtab endpart
merge
write
end
