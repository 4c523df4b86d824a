c Two blocks of 27-node bricks whose coordinates run backwards (x from 2
c to 0, and z from 1 to 0 beside them), written by every deck of 27-node
c bricks (and the NIKE3D and NE/NASTRAN decks, which take their 20-node
c bricks): each writes every brick right-handed, its face centres turned
c over with its layers, without a word as the 8-node bricks of such
c blocks are. The tests read each deck: nine bricks of volume 9 and 30
c outer faces.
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
end
