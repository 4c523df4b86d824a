c A block of 110592 nodes, past the five columns of the node numbers of
c the older NIKE3D, the ENIKE3D and the TOPAZ3D decks: each refuses before
c its first line, no deck is written and the run fails; never a field of
c asterisks.
onike3d
mof wide.on
block 1 48 ; 1 48 ; 1 48 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
enike3d
mof wide.en
write
topaz3d
mof wide.t
write
end
