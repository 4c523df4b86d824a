c A sheet of 2 x 2 9-node shells written by the EXODUS II file (SHELL9,
c where it wrote SHELL8) and by the decks that take its 8-node shells
c (NE/NASTRAN, NEUTRAL, MARC, ANSYS, ICFEP): each of those leaves the 4
c centre nodes out and says so, where it wrote them held by no shell. The
c tests read each deck: four shells of area 4 and 8 border edges, and no
c node that no shell holds.
triquadr
block 1 3; 1 3; 1; 0 2; 0 2; 0;
endpart
merge
exodusii
mof t.exo
write
ne/nastran
mof ref.bdf
write
neutral
mof t.neu
write
marc
mof t.dat
write
ansys
mof t.ans
write
icfep
mof t.icf
write
end
