c Named sets whose names the ABAQUS deck's own sets have, as ABAQUS and
c CalculiX read names (blanks dropped, in capitals): the node sets part1
c (the top nodes) and c0001 (the nodes of x = 2) against the nodes' PART1
c and the force's C0001, the element sets pm1 and bm1 against the solids'
c PM1 and the beams' BM1. A reader merges two sets of one name, so each set
c the deck makes is written with an X after its name (PART1X, C0001X, PM1X,
c BM1X), each warned of; the loads name them so, and a request names a
c named set by its own name (the node print of part1). An underscore is a
c name's own: the element sets P_0001 and UP_PER and the face set T_op keep
c theirs, each a name apart from the pressure's P0001, the set upper and
c the face set Top, and the general load on T_op and the element print of
c upper name them so. CalculiX runs the deck (the test
c abaqus.set-name-clash).
abaqus
mof clash.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
abaqmats 2 aqeltyp b3 aqelas aqelis 1000 0.3 ; ; ;
bsd 1 cstype 11 abcs1 0.1 abcs2 0.2 ; ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
ibm 1 1 1 3 1 1 1 1 2 none 1
b 1 1 1 1 2 2 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fc 3 1 1 3 1 1 1 1.0 0 0 -1
pr 1 1 2 3 2 2 1 2.5
nset 1 1 2 3 2 2 or part1
nset 3 1 1 3 2 2 or c0001
eset 1 1 1 2 2 2 or pm1
eset 2 1 1 3 2 2 or P_0001
eset 1 1 1 2 1 1 or bm1
eset 1 1 1 2 2 2 or UP_PER
eset 2 1 1 3 2 2 or upper
fset 1 1 2 3 2 2 or Top
fset 1 1 2 2 2 2 or T_op
endpart
merge
dsload T_op 1 p 1.0
abstep 1 static 0.1 1 ;
  abcload blc 1 fc
  abdload blc 1 pr
  abdload blc 1 ge
  ndataf freq 99 namens part1 u rf ;
  edataf freq 99 elesn upper s ;
;
write
end
