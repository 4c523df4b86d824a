c 8-node shells (type 22) of a quadratic mesh in a MARC deck with node
c offset 1000: a plate of 2 x 1 shells of thickness 0.1 and a second part
c of one shell whose corner is drawn onto its neighbour, 0.2 thick; each
c line holds the four corners and the four mid-side nodes, two thickness
c sets follow in the GEOMETRY block, then the shells' material lists. The
c collapsed shell keeps three different corners: no warning.
marc
mof s8.dat
offset nodes 1000 ;
quadratic
block 1 2 3; 1 2; 1; 0 1 2; 0 1; 0
th 1 1 1 3 2 1 0.1
endpart
block 1 2; 1 2; 1; 3 4; 0 1; 0
th 1 1 1 2 2 1 0.2
pb 2 2 1 2 2 1 y 0
endpart
merge
stp 0.0001
write
end
