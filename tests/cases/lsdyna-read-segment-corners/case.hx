c A keyword deck's segment sets read and written back: each segment of
c the deck's brick keeps the corner it begins at and the face it names
c (the bottom from its first corner, the top from its third, a side from
c its fourth, another turned over), as does the segment of the shell
c beside it and of the triangle beyond; the spot weld beam of one node
c is passed over and named, its node kept, and the tie of the coincident nodes 3 and 11 read
c as one node, its failure strain named as not read; the beam of the
c brick's part, which LS-DYNA's parts of one kind of element cannot hold,
c is a material of its own, the part they shared named. The ABAQUS deck
c names each brick face by its own face of the brick. The materials the
c read made are defined, so that the keyword deck writes their parts.
readmesh lsdyna seg.k endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct beam e 2.1e11 pr 0.3 rho 7800 ;
merge
lsdyna keyword
mof out.k
write
abaqus
mof out.inp
write
end
