c Quadratic elements in the MPACT files: a 20-node brick of material 1 (a
c "hexa27 " record of nine lines of three), one of material 2 beside it
c whose far face falls into a point (a "hexa27 " with its repeated nodes
c and a solid warning), a block of two 8-node shells of material 3, the
c second with two corners in one ("SHELL9 ", then "SHELL6 "); the collapsed
c shell's centre node drops out of the numbering. Only the quadratic
c topology runs: each model face lists its nine (or six) nodes, each edge
c its mid-side nodes. A pressure on the first brick's bottom gives its
c model face; a node fixed in x its node section.
mpact
quadratic
mof quad
block 1 2;1 2;1 2;0 1;0 1;0 1
pr 1 1 1 2 2 1 0 3.0
b 1 1 1 1 1 1 dx 1 ;
endpart
block 1 2;1 2;1 2;1 2;0 1;0 1
mate 2
pb 2 1 1 2 2 2 xyz 2 0.5 0.5
endpart
block 1 2 3;1 2;1;0 1 2;2 3;0
mate 3
pb 3 2 1 3 2 1 xyz 1 3 0
endpart
merge
stp 0.0001
write
end
