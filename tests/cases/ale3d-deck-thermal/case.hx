c The thermal sections of an ALE3D deck: the heat generation of two bricks
c of material 2, which the deck numbers after the brick of material 1
c (their numbers in the deck, not in the file), the initial temperatures
c of the parts (a node they share keeps the first part's) and the node's
c own (node 1), the boundary temperatures, a flux face (its value on all
c four corners), a convection and a radiation face (their cards with
c single blanks between the fields). Control card 2 counts the cards
c written. The same mesh's ABAQUS deck follows; the test
c ale3d.ale3d-deck-thermal reads both back.
ale3d
lcd 1 0 0 1 1 ;
lcd 2 0 0 1 1 ;
block 1 2 3;1 2;1 2;0 1 2;0 1;0 1
mate 2
temp 20
fl 1 1 1 3 2 1 1 2.5
cv 1 1 2 3 2 2 2 10.0 1 300.0 1.0
rb 1 1 1 1 2 2 2 0.5 0 300.0
vhg 1 1 1 3 2 2 1 1.5
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
temp 30
endpart
merge
stp 1e-6
tm n 1 100
ft n 2 2 1.5
ft n 3 1 3.0
write
abaqus
mof blocks.inp
write
end
