c A stonewall's nodes on the face i = 1 of one 27-node brick, written as
c NIKE3D and older NIKE3D decks, which take the brick with 20 nodes and
c name its centre nodes as left out with the condition on one of them.
c The wall's card counts the nodes that follow it, the eight of the face
c in the deck: the build before counted none and listed nine, the face's
c centre node as node 0.
triquadr
plane 1 0 0 0 1 0 0 0.001 ston ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
sw 1 1 1 1 2 2 1
endpart
merge
nike3d
mof wall.nik
write
onike3d
mof wall.onik
write
end
