c One element of each kind the decks leave out, each beside an 8-node
c brick and holding nodes of its own: a 4-node shell, one whose far edge is
c drawn onto its near one (a line of no area), a brick whose top face is
c drawn into a point (a pyramid), one whose top face and one bottom edge are
c (a tetrahedron), and two beams between two corners of the brick, their
c middle node theirs alone (of a material of no section). Every deck that
c writes nodes and elements: what it leaves out is said, and the nodes that
c only those elements hold go with them (the tests read each deck: no node
c that none of its elements holds).
c MPACT is chosen before the parts, whose build makes the topology patches
c and beam line numbers that its files and MPACTA's are written of.
mpact
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1; 3 4; 0 1; 0
endpart
block 1 2; 1 2; 1; 6 7; 0 1; 0
pb 1 2 1 2 2 1 y 0
endpart
block 1 2; 1 2; 1 2; 9 10; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 9.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 12 13; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 12.5 0.5 1
pb 1 2 1 2 2 1 x 12.5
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
dynain
mof dyn.k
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
universa
mof u.unv
write
starcd
mof star
write
kiva
mof kv
write
fidap
mof f.fdneut
write
sami
mof s.h5
write
sap2000
mof sap
write
end
