c Non-reflecting boundary faces (nr) on the face i = 2 of a block of two
c bricks, written as ALE3D and DYNA3D decks. The ALE3D deck has no card
c for the segments: it names them as left out and counts none on control
c card 5, where the build before counted 2 there, wrote no segment and
c said nothing. The DYNA3D deck writes its two segments.
block 1 2; 1 3; 1 2; 0 1; 0 2; 0 1
nr 2 1 1 2 2 2
endpart
merge
ale3d
mof nr.ale
write
dyna3d
mof nr.d3
write
end
