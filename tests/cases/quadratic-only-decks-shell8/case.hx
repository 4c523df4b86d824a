c A sheet of 8-node shells written by every code whose deck takes 4-node
c shells only: each says that it would hold none of the mesh's elements and
c writes nothing, where the decks were written without the shells.
quadrati
block 1 3; 1 2; -1; 0 2; 0 1; 0
endpart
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
ale3d
mof ale3d.deck
write
poly3d
mof poly3d.deck
write
gemini
mof gemini.deck
write
gila
mof gila.deck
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
sap2000
mof sap2000.deck
write
end
