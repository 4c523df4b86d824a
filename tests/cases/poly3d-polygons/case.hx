c The exterior polygons of a brick and a shell block as a POLY3D file: the
c title cut to 68 columns and 4 blanks, each planar face as one polygon of
c four vertices with its part and material, the shell whose corner was
c lifted out of its plane as two triangles, and a beam as a segment.
poly3d
mof polys.dat
title POLY3D polygons of one brick, four shells and a beam, the title longer than sixty-eight columns
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2 3; 1 2; 1; 2 3 4; 0 1; 0
mate 2
pb 3 2 1 3 2 1 z 0.5
endpart
merge
bm n1 1 n2 8 nbms 1 mate 3 ;
write
end
