c A block beside an aquad region, written as PLOT3D: the region's shell has
c no place in a file of the parts' blocks, which leaves it out and says so
c (as AUTODYN, GRIDGEN3, CFD-ACE, CRC, IRI and REFLEQS do).
plot3d
mof grid
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
sd 1 plan 0 0 2 0 0 1
aquad 1 1 0 0 1 1 4
0
0 0 2
1 0 2
1 1 2
0 1 2
merge
write
end
