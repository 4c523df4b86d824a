c Named sets, coordinate systems and local constraints of an NE/NASTRAN
c deck: the node sets under the NODE SETS banner (every other node of the
c bottom face, one by one; a side as a run of four and two more), the
c element set numbered on from the element-set offset 10 by the one
c counter of all sets; CORD2R of system 1 of "lsys" at (10, 0, 0), then of
c the oblique symmetry plane's direction as system 2. The nodes on that
c plane take CD 2 and PS 543, their own constraints lost to it (one
c warning each); those of the face x = 0 constrained in system 1 in x and
c about z carry CD 1 and PS 61; a node in system 9, never defined, CD 9
c and PS 2, a constraint of an invalid system that the deck warns of as
c the keyword deck does. The same mesh as a keyword deck beside it, for the readers'
c check.
ne/nastran
mof sys.bdf
offset esets 10 ;
lsys 1 mx 10 my 0 mz 0 ;
plane 1 0 0 0 0.6 0.8 0 0.001 symm ;
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
lb 1 1 1 1 3 2 1 dx 1 rz 1 ;
lb 3 1 1 3 1 1 9 dy 1 ;
nset 1 1 1 3 3 1 or bottom
nset 1 1 1 1 3 2 or edge
eset 1 1 1 2 1 1 or row
endpart
merge
write
lsdyna keyword
mof sys.k
write
end
