c A block of 2 x 2 x 2 bricks from (1, 1, 1) to (3, 3, 3) written in the
c four STL forms into a folder of the output name: its 24 outer faces as 48
c triangles. The "3D Print" forms (1, 2) shift the least corner to the
c origin, the surface forms (3, 4) keep the coordinates. Each "write"
c after the first takes the count into the name before ".stl". A title
c that begins with "solid" names the ASCII solid by its first word and
c leads the binary header with "Hexmaker", so that no reader takes the
c binary file for an ASCII one. The binary files are compared byte for
c byte; the tests stl.block* read them back.
title solid block of eight bricks
stl 1
block 1 2 3; 1 2 3; 1 2 3; 1 2 3; 1 2 3; 1 2 3
endpart
merge
write
stl 2
write
stl 3
write
stl 4
write
end
