c A block of 27-node bricks written by every code whose deck takes 8-node
c bricks only: each says that it would hold none of the mesh's elements and
c writes nothing.
triquadr
block 1 3; 1 2; 1 2; 0 2; 0 1; 0 1
endpart
merge
lsnike3d
mof lsnike3d.deck
write
dyna3d
mof dyna3d.deck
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
nekton3d
mof nekton3d.deck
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
end
