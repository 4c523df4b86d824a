c The elements of left-out-elements-decks of 20 nodes, and 8-node shells:
c one sound, one whose far edge is drawn onto its near one (a line), one
c whose far corner is drawn onto its near one (across its diagonal, of no
c area); every deck of 20-node bricks and 8-node shells says what it leaves
c out, and the nodes that only those hold go with them.
quadrati
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1; 3 4; 0 1; 0
endpart
block 1 2; 1 2; 1; 6 7; 0 1; 0
pb 1 2 1 2 2 1 y 0
endpart
block 1 2; 1 2; 1; 9 10; 0 1; 0
pa 2 2 1 xyz 9 0 0
endpart
block 1 2; 1 2; 1 2; 12 13; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 12.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 15 16; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 15.5 0.5 1
pb 1 2 1 2 2 1 x 15.5
endpart
merge
stp 0.0001
bm n1 1 n2 8 nbms 2 mate 9 ;
abaqus
mof a.inp
write
nastran
mof n.bdf
write
ne/nastr
mof ne.bdf
write
lsdyna keyword
mof k.k
write
exodusii
mof e.exo
write
ansys
mof an.ans
write
marc
mof m.dat
write
neutral
mof p.neu
write
icfep
mof i.icf
write
end
