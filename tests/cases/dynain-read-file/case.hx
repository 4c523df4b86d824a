c A dynain file read as a part of two copies (a level of the identity and
c a move by 3 in x) after materials 1 and 5 made by commands, and written
c as a dynain deck: the file's nodes (a coordinate written 1.5 without an
c exponent is 1.5; node codes from TC 7 and RC 7), a hexahedron of part id
c 3 and a tetrahedron and a wedge of part id 7 (materials 8 and 12: the
c offset 5 and the part ids), two shells with their thicknesses; the data
c of "*PART" after the nodes and the initial stresses are not read, and named. The
c second copy is not made (one warning), and the deck gives the file's
c identifiers back.
dynain
mof back.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct e 2.1e11 pr 0.3 rho 7800 ;
gct 1 mx 3 ;
lev 1 grep 0 1 ; ;
pslv 1
readmesh dynain run.dyn endpart
pplv
merge
write
end
