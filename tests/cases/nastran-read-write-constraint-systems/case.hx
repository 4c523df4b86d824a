c The coordinate systems of a NASTRAN deck's constraints read and written
c back: grids 1 and 4, fixed along x of CORD2R 1 (turned 30 degrees about
c z), keep their constraint in that system, which the NASTRAN deck writes
c again as CORD2R 1 with CD 1 and PS 1 on their GRID cards. Grid 3, fixed
c along z of CORD2R 9, a system of its own at the grid (as hx writes a
c node constrained along its own vectors), keeps it as its constraint
c direction, written after the elements as CORD2R 2, the next number
c after the deck's systems, its GRID card's CD. The read names
c as not read what the model cannot hold: the PS of grid 2, given in a
c system 7 the deck does not define (not taken along the global axes), the
c displacement system CORD2R 11 of grid 6, which has no constraint, and
c CORD2R 3, which nothing names. The ABAQUS deck, which has no card for
c the constraints of grids 1, 3 and 4 in their systems, names them left out;
c meshio reads its brick (the test
c nastran.read-write-constraint-systems-abaqus).
readmesh nastran systems.bdf
endpart
merge
nastran
mof systems.nas
write
abaqus
mof systems.inp
write
end
