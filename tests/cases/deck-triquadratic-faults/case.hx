c The faults of the quadratic bricks as 27-node bricks: a cube whose far
c corner is pulled through it to (-0.5, -0.5, -0.5), and a brick whose top
c corners are put down on the plane of its bottom. Each deck says so: the
c ABAQUS, LS-DYNA keyword and NASTRAN decks of their 27 nodes, the ANSYS
c and MARC decks of the 20 they keep.
triquadr
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pa 2 2 2 xyz -0.5 -0.5 -0.5
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pa 1 1 2 xyz 3.3 0.2 0
pa 2 1 2 xyz 4.3 0.2 0
pa 2 2 2 xyz 4.3 1.2 0
pa 1 2 2 xyz 3.3 1.2 0
endpart
merge
abaqus
mof a.inp
write
lsdyna keyword
mof k.k
write
nastran
mof n.bdf
write
ansys
mof s.ans
write
marc
mof m.dat
write
end
