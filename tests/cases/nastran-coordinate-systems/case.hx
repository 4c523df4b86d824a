c The coordinate systems of a NASTRAN deck: a grid at (2, 90, 5) in a
c cylindrical system at (1, 1, 1) lies at (1, 3, 6); grids at (1, 90, 0),
c (1, 90, 90) and (1, 0, 0) of a spherical system of the basic axes (R,
c the angle from z and the angle about it) at (1, 0, 0), (0, 1, 0) and
c (0, 0, 1), and at (2, 90, 0) of one on three grids at (5, 5, 5), (5, 5,
c 6) and (6, 5, 5) at (7, 5, 5); a system given in a system turned by
c 90 degrees about z is turned with it: its grid at (1, 0, 0) lies at
c (0, 2, 0); a CORD1R on grids 1, 2 and 4 (themselves in systems) is
c resolved after them (z along 2 - 1, x towards 4). (A grid in a system
c no entry defines is refused: nastran-read-system-errors.)
nastran
mof cords.nas
readmesh nastran cords.bdf endpart
merge
write
end
