c The STL file of what the merge pictures show: a row of 12 bricks whose
c front top edge is moved down onto the front bottom one (the merge makes
c each brick a wedge) and a part of one shell. The 12 collapsed front
c faces (two distinct nodes) write no facet: ten warnings, then the total
c of 12. The two end faces, triangles whose repeated corner is not the
c last, are written as their triangles. "etd 2dl off" leaves the solids'
c faces only, "etd 3dl off" the shell only; with nothing shown the binary
c form writes no file.
stl 3
block 1 2 3 4 5 6 7 8 9 10 11 12 13; 1 2; 1 2; 0 1 2 3 4 5 6 7 8 9 10 11 12; 0 1; 0 1
pb 1 1 2 13 1 2 z 0
endpart
block 1 2; 1 2; 1; 0 1; 3 4; 0
endpart
merge
stp 0.0001
write
etd 2dl off ;
write
etd 2dl on 3dl off ;
write
etd 2dl off ;
stl 4
write
end
