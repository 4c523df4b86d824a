c The elements of left-out-elements-decks of 27 nodes, and 9-node shells:
c one sound, one whose far corner is drawn onto the one beside it (a
c triangle), one whose far edge is drawn onto its near one (a line), one
c whose far corner is drawn onto its near one (across its diagonal, of no
c area, which the ABAQUS deck writes as an ill-conditioned S8R, no
c triangle); every deck of 27-node bricks and 9-node shells says what it
c leaves out, and the nodes that only those hold go with them.
c MPACT is chosen before the parts, whose build makes the topology patches
c and beam line numbers that its files and MPACTA's are written of.
mpact
triquadr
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
block 1 2; 1 2; 1; 12 13; 0 1; 0
pa 2 2 1 y 0
endpart
block 1 2; 1 2; 1 2; 15 16; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 15.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 18 19; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 18.5 0.5 1
pb 1 2 1 2 2 1 x 18.5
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
mpact
mof mp
write
mpacta
mof mpa
write
end
