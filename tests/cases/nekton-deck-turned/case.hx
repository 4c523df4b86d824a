c A NEKTON 3-D deck of a block whose top is projected onto a plane that
c crosses its bottom: the bricks beyond the crossing are written turned
c (nodes 1-4 and 5-8 exchanged), and an "ol" face on the bottom of the
c block is the face of corners 5-8 (face 6) on those, 1-4 (face 5) on
c the others
nekton3d
sd 1 plan 0 0 1 1 0 1
block 1 5; 1 2; 1 2; 0 4 0 1 0 1
sf 1 1 2 2 2 2 sd 1
bv 1 1 1 1 2 2 1 2 3
ol 1 1 1 2 2 1
endpart
merge
write
end
