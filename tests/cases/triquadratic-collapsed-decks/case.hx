c Four 27-node bricks, three of them collapsed (a wedge, its top edge
c drawn down onto the bottom; a pyramid, its top face drawn into one point;
c a tetrahedron, that and one bottom edge into one point), written by the
c NASTRAN deck (CPENTA, CPYRAM and CTETRA of 15, 13 and 10 nodes beside a
c CHEXA27) and the EXODUS II file (WEDGE of 15 nodes, TETRA10 and the
c pyramid a HEX20 whose top is its apex, beside a HEX27), the ABAQUS deck
c (C3D15 and C3D10 beside a C3D27, the pyramid left out), the LS-DYNA
c keyword deck, MPACT and COSIM (the tetrahedron a 10-node one, the others
c 27-node bricks) and the NE/NASTRAN deck (every brick in its 20-node form
c or its shape's, the pyramid left out): the centre nodes that those forms
c do not hold, and the pyramid's nodes where the deck leaves it out, are
c left out, and said, where they were written held by no element. The
c tests read each deck: no node that no element holds.
c MPACT is chosen before the parts, whose build makes the topology patches
c that its files and COSIM's are written of.
mpact
triquadr
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 3.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 6.5 0.5 1
pb 1 2 1 2 2 1 x 6.5
endpart
block 1 2; 1 2; 1 2; 9 10; 0 1; 0 1
endpart
merge
stp 0.0001
nastran
mof t.bdf
write
exodusii
mof t.exo
write
abaqus
mof t.inp
write
lsdyna keyword
mof t.k
write
mpact
mof mp
write
cosim
mof co
write
ne/nastr
mof n.bdf
write
end
