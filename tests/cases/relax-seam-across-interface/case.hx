c The outer face of a helical ring of 4 x 1 x 4 bricks (a quarter turn a
c brick, rising 0.5 a quarter turn, so that after a turn it stands two k
c steps higher) relaxed with "&" as three faces: the ring's end j = 1 (k 3 to 5) is a same-part
c interface with its end j = 5 (k 1 to 3), face 1 stands on the first end
c in one grid interval of k, faces 2 and 3 on the second, meeting at k =
c 2, which lies at k = 4 on the first end. Face 1 is cut there, so that
c every seam runs along a whole side of a face, and the node at that
c place, with its copy across the interface, moves from the ring of the
c four faces round it (it stayed, with a warning). The nodes of the row
c k = 3 at j = 2 stand higher than the helix so that the node has
c somewhere to go; without a surface the face shrinks towards the axis
c (the test trbb.relax-seam-across-interface checks the bricks: the two
c places of the node merge).
lsdyna keyword
mof helix.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2;1 2 3 4 5;1 2 3 5;0 1;0 1 2 3 4;0 1 2 4
pa 1 1 1 xyz 1 0 0
pa 1 1 2 xyz 1 0 1
pa 1 1 3 xyz 1 0 2
pa 1 1 4 xyz 1 0 4
pa 1 2 1 xyz 0 1 0.5
pa 1 2 2 xyz 0 1 1.5
pa 1 2 3 xyz 0 1 2.8
pa 1 2 4 xyz 0 1 4.5
pa 1 3 1 xyz -1 0 1
pa 1 3 2 xyz -1 0 2
pa 1 3 3 xyz -1 0 3
pa 1 3 4 xyz -1 0 5
pa 1 4 1 xyz 0 -1 1.5
pa 1 4 2 xyz 0 -1 2.5
pa 1 4 3 xyz 0 -1 3.5
pa 1 4 4 xyz 0 -1 5.5
pa 1 5 1 xyz 1 0 2
pa 1 5 2 xyz 1 0 3
pa 1 5 3 xyz 1 0 4
pa 1 5 4 xyz 1 0 6
pa 2 1 1 xyz 2 0 0
pa 2 1 2 xyz 2 0 1
pa 2 1 3 xyz 2 0 2
pa 2 1 4 xyz 2 0 4
pa 2 2 1 xyz 0 2 0.5
pa 2 2 2 xyz 0 2 1.5
pa 2 2 3 xyz 0 2 2.8
pa 2 2 4 xyz 0 2 4.5
pa 2 3 1 xyz -2 0 1
pa 2 3 2 xyz -2 0 2
pa 2 3 3 xyz -2 0 3
pa 2 3 4 xyz -2 0 5
pa 2 4 1 xyz 0 -2 1.5
pa 2 4 2 xyz 0 -2 2.5
pa 2 4 3 xyz 0 -2 3.5
pa 2 4 4 xyz 0 -2 5.5
pa 2 5 1 xyz 2 0 2
pa 2 5 2 xyz 2 0 3
pa 2 5 3 xyz 2 0 4
pa 2 5 4 xyz 2 0 6
bb 1 1 3 2 1 4 1 ;
bb 1 5 1 2 5 3 1 ;
relax 2 1 3 2 3 4 & 2 3 1 2 5 2 & 2 3 2 2 5 3 20 0 1
endpart
merge
stp 0.001
write
end
