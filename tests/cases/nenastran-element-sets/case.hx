c An element set of an NE/NASTRAN deck that holds 20-node bricks and
c 3-node beams: the deck writes no 3-node beams, so the set's case-control
c line lists the two bricks alone, and one warning counts the beams left
c out of the sets.
quadratic
ne/nastran
mof e.bdf
bsd 3 bna6 area 1 ixx 2 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 3 none csarea 0.01 3
eset 1 1 1 2 2 2 or withbeams
endpart
merge
write
end
