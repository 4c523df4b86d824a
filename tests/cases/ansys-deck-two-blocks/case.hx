c Two blocks of one brick each that share a face, merged: 12 nodes, no
c node card for the merged duplicates and no gap in the numbering; the
c bricks of materials 1 and 2 (two element types, 45 and 185) each under
c their own MAT and TYPE cards; a coordinate within the zero tolerance is
c written as 0. The test ansys.two-blocks reads this deck and the ABAQUS
c deck written after it back and compares them.
ansys
mof two.ans
ztol 1e-6
ansymats 1 stif45 ex 1e9 ; ;
ansymats 2 stif185 ex 2e9 ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pb 1 1 1 1 1 1 x 1e-9
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
mate 2
endpart
merge
stp 0.0001
write
abaqus
mof two.inp
write
end
