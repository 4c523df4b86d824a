c Two blocks of 27-node bricks whose coordinates run backwards (x from 2
c to 0, and z from 1 to 0 beside them), written by every deck of 27-node
c bricks (the EXODUS II file's HEX27, where it wrote HEX20) and by the
c decks that take their 20-node form (NIKE3D, the older NIKE3D, NE/NASTRAN,
c NEUTRAL, MARC, ANSYS, ICFEP): each writes every brick right-handed, its
c face centres turned over with its layers, without a word as the 8-node
c bricks of such blocks are; a deck of the 20-node form leaves the 51
c centre nodes out, saying so, where it wrote them held by no element. The
c tests read each deck: nine bricks of volume 9 and 30 outer faces, and no
c node that no element holds.
c MPACT is chosen before the parts, whose build makes the topology patches
c that its files and COSIM's are written of.
mpact
triquadr
block 1 3;1 3;1 3;2 0;0 2;0 2;
endpart
block 1 2;1 2;1 2;3 4;0 1;1 0;
endpart
merge
abaqus
mof t.inp
write
nastran
mof t.bdf
write
lsdyna keyword
mof t.k
write
nike3d
mof t.n
write
ne/nastran
mof ref.bdf
write
mpact
mof mp
write
cosim
mof co
write
exodusii
mof t.exo
write
onike3d
mof t.on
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
