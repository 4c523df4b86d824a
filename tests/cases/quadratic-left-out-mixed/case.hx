c A NASTRAN deck of a 20-node brick, an 8-node brick, a 4-node shell and an
c 8-node shell, written by every code whose deck leaves out its quadratic
c solids or shells: each deck is written with its linear elements, and one
c warning names how many quadratic elements of which kind it leaves out
c (a deck of 8-node bricks alone its shells too, which it left out without
c a word), and another how many nodes went with them: a deck holds no node
c that none of its elements holds.
c The ABAQUS deck of the same mesh, which holds all four, is the reference
c the test reads the FLUENT file against; the SAMI file is read back whole
c (sami.dump: the 8-node brick alone, with its nodes alone).
readmesh nastran mixed.bdf endpart
merge
lsnike3d
mof lsnike3d.deck
write
nike3d
mof nike3d.deck
write
dyna3d
mof dyna3d.deck
write
onike3d
mof onike3d.deck
write
lsdyna fixed
mof lsdyna-fixed.deck
write
enike3d
mof enike3d.deck
write
topaz3d
mof topaz3d.deck
write
es3d
mof es3d.deck
write
sami
mof sami.deck
write
ale3d
mof ale3d.deck
write
poly3d
mof poly3d.deck
write
universa
mof universa.deck
write
fluent
mof fluent.deck
write
gemini
mof gemini.deck
write
starcd
mof starcd.deck
write
fidap
mof fidap.deck
write
gila
mof gila.deck
write
cf3d
mof cf3d.deck
write
otopaz3d
mof otopaz3d.deck
write
topaz3d2
mof topaz3d2.deck
write
dynain
mof dynain.deck
write
kiva
mof kiva.deck
write
cfx5
mof cfx5.deck
write
cfx5b
mof cfx5b.deck
write
sap2000
mof sap2000.deck
write
abaqus
mof abaqus.deck
write
end
