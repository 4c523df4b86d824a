c Bricks that are not sound are said for every deck, not for the LS-DYNA
c keyword deck alone: a block whose top is projected onto a plane that
c crosses its bottom has bricks folded at a corner where the plane crosses
c (right-handed at the centre, not at every corner), and three copies of
c one brick merged into one lie on each other, each of its six faces held
c by all three. The ABAQUS, NASTRAN and EXODUS II decks each say both.
sd 1 plan 0 0 1 1 0 1
block 1 5; 1 2; 1 2; 0 4 0 1 0 1
sf 1 1 2 2 2 2 sd 1
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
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
nastran
mof n.bdf
write
exodusii
mof e.exo
write
end
