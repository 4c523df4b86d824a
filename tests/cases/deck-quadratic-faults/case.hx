c Quadratic bricks that are not sound are said for every deck, as the
c linear ones are: a cube whose far corner is pulled through it to
c (-0.5, -0.5, -0.5), a brick whose top corners are put down on the plane
c of its bottom (flat: every node in one plane, none on another), and
c three bricks merged onto one another, a face of each held three or four
c times. The ABAQUS, LS-DYNA keyword, NASTRAN and EXODUS II decks each say
c both.
quadrati
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pa 2 2 2 xyz -0.5 -0.5 -0.5
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pa 1 1 2 xyz 3.3 0.2 0
pa 2 1 2 xyz 4.3 0.2 0
pa 2 2 2 xyz 4.3 1.2 0
pa 1 2 2 xyz 3.3 1.2 0
endpart
block 1 2; 1 3; 1 2; 6 7; 0 2; 0 1
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
endpart
merge
stp 0.001
abaqus
mof a.inp
write
lsdyna keyword
mof k.k
write
nastran
mof n.bdf
write
exodusii
mof e.exo
write
end
