c A PATRAN neutral file read as a part of two copies (a level of the
c identity and a move by 3 in x) after a material made by a command, then
c once more as a part of its own: its title and summary packets, node
c packets of ids that run with gaps (the last one after the first element
c packet), a hexahedron, a tetrahedron, a wedge, a triangle, a
c quadrilateral of four and one of five nodes, 8- and 6-node shells and
c the 10-, 15- and 20-node solids of first and second order; a bar and an
c element of 40 nodes make nothing; a named set of calculix-cgx ("send
c all pat names", packet 21) is passed over and named. The shells, whose
c thickness the file does not give, have none. Each file material (the
c property id of 1 or more, 2 for the property -2, 3 for -3, 1 for 0 and
c -1) is the material offset (the one defined before the first read of
c the run) plus it: 3 for the hexahedron's -2, 6 for the tetrahedron's 5
c (2 before, merged with the others of 1); the last part takes the same.
abaqus
mof out.inp
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
gct 1 mx 3 ;
lev 1 grep 0 1 ; ;
pslv 1
readmesh neutral neu1.out endpart
pplv
readmesh neutral neu1.out endpart
merge
write
end
