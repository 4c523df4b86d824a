c Symmetry planes of a block of 2 x 2 x 2 bricks, written as a DYNA3D deck
c and as a fixed-format LS-DYNA deck: plane 1 through the origin across
c the diagonal x = y, plane 2 the axis plane z = 0 (node codes, no card),
c plane 3 a general plane through (0, 0, 5) that only the nodes of the
c edge x = y = 0 lie on, plane 4 a line along x through (0, 1, 0) that
c holds the nodes of the edge y = 1, z = 0 alone. The
c sliding boundary planes are counted on control card #4 field 1 (DYNA3D)
c and #2 field 5 (LS-DYNA); a node on one of them carries 7 + the number
c of its card. The DYNA3D deck gives the nodes of the diagonal x = y of
c the face z = 0 (planes 1 and 2: a line that no card holds) single point
c constraints free along the line only, in a local system of its
c direction after the local systems, counted on control card #8.
dyna3d
mof planes.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
plane 1 0 0 0 1 -1 0 0.001 symm ;
plane 2 0 0 0 0 0 1 0.001 symm ;
plane 3 0 0 5 0.6 -0.8 0 0.001 symm ;
plane 4 0 1 0 1 0 0 0.001 symm vector ;
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1
endpart
merge
write
lsdyna fixed
mof planes.dyn
write
end
