c A "vector" symmetry plane is a line: plane 1, through the origin along
c x, holds the nodes on the block's edge y = z = 0, the three from x = 0
c to 1000, to that line (y, z and the rotations fixed); the other nodes of
c the face x = 0, which the plane through the point normal to the line
c would meet, stay free. The ABAQUS deck lists the three under *BOUNDARY,
c the DYNA3D deck gives them the codes 5 and 7, the fixed-format LS-DYNA
c deck its line's sliding plane card and rotational code 7.
abaqus
mof s.inp
plane 1 0 0 0 1 0 0 0.001 symm vector ;
block 1 3; 1 2; 1 2; 0 1000; 0 1; 0 1
endpart
merge
write
dyna3d
mof d.dyn
write
lsdyna fixed
mof l.dyn
write
end
