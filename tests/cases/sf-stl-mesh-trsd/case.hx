c "sf" onto a triangle read from an STL file: the corner of the face beyond
c its long edge goes onto that edge; the same face onto the triangle moved
c by "trsd", and onto a mesh surface moved by "trsd".
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 stl tri.stl ;
sd 2 stl tri.stl ;
trsd 2 mz 1 ;
sd 3 mesh 2 2
0 0 0  4 0 0  0 4 0  4 4 0 ;
trsd 3 mz 2 ;
block 1 2; 1 2; 1 2; 0 3 0 3 -1 0
sf 1 1 2 2 2 2 sd 1
endpart
block 1 2; 1 2; 1 2; 0 3 0 3 -1 0
sf 1 1 2 2 2 2 sd 2
endpart
block 1 2; 1 2; 1 2; 0 3 0 3 -1 0
sf 1 1 2 2 2 2 sd 3
endpart
merge
lsdyna keyword
write
end
