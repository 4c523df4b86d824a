c 20-node bricks: a plain one (CHEXA of 20 nodes on three lines, corners,
c then the bottom, vertical and top mid-side nodes) and one whose top face
c falls into a point (CPYRAM of 13 nodes on two lines).
nastran
quadratic
mof quad.bdf
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 2.5 0.5 1
endpart
merge
stp 0.0001
write
end
