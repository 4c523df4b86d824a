c Coordinate systems of NASTRAN decks read: CORD2R 5 given in the
c cylindrical system 2 and CORD2R 6 in the spherical system 3, their points
c in the reference system's own coordinates (the grids of system 5 at
c (0, 2, 0) and (-1, 1, 0), that of system 6 at (0, 0, 1)); a FORCE in the
c cylindrical system 5 along theta at grid 2 (0, 1, 0), which is basic -x;
c grid 2's PS 1 in its CD system, the cylindrical 5 (radially, basic y) and
c the rectangular 5 (basic x). The NASTRAN deck writes the system each
c constrained grid's CD names, which meshio and gmsh read (the test
c nastran.counts-read-systems), and so does the NE/NASTRAN deck.
readmesh nastran cord2r-in-cord2c.bdf
endpart
readmesh nastran cord2r-in-cord2s.bdf
endpart
readmesh nastran grid-cd-ps-force.bdf
endpart
readmesh nastran grid-cd-ps-rect.bdf
endpart
merge
nastran
mof systems.bdf
write
ne/nastran
mof systems.dat
write
end
