c Two blude parts to the keyword deck. The top face of a block of 2 x 2
c bricks (z = 0) is the face set "top", swept from the k = 1 face of a
c block over z = 0.5 to 3.5 in 3 layers: each node follows the block's
c mesh line through its nearest point of that face, its offset of -0.5
c fading out along the line: layer 2 at z = 1.5 - 0.5 (1 - 1/3) =
c 1.166667, layer 3 at 2.5 - 0.5 (1 - 2/3) = 2.333333, layer 4 at 3.5
c (nodes 19 to 54, bricks 5 to 16). The bottom face (z = 5) of a block over
c z = 5 to 6 is the set "bot", swept from the k = kmax face of a block over
c z = 3 to 5 downward in 3 layers (z = 5, 4, 3): its bases turn about +z,
c so the bricks take their layers exchanged, the later layer first (nodes
c 73 to 99, bricks 21 to 28). Interface 7 runs from corner 1 to corner 3 over
c every layer, interface 8 names corner 9 of 5 and is refused with its
c warning, interface 9 is corner 5 (taken as corner 1) on layer 1 alone.
lsdyna keyword
mof blude.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 2 ; 0 2 ; 0 2 ; -1 0 ;
fset 1 1 2 2 2 2 or top
endpart
blude 5 top
1 3 ; 1 3 ; 1 4 ; 0 2 ; 0 2 ; 0.5 3.5 ;
bludebb 1 3 1 2 7
bludebb 1 9 1 2 8
bludebb 5 5 1 1 9
endpart
block 1 3 ; 1 3 ; 1 2 ; 0 2 ; 0 2 ; 5 6 ;
fset 1 1 1 2 2 1 or bot
endpart
blude 6 bot
1 3 ; 1 3 ; 1 3 ; 0 2 ; 0 2 ; 3 5 ;
endpart
merge
write
end
