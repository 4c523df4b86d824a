c A brick written as an ABAQUS deck with a hydrostatic pressure on its top
c in the local system 3, which "lsys" defines at the origin (1, 2, 3) with
c the global axes: the deck defines LSYS3 by the points (2, 2, 3) on its x
c axis, (1, 3, 3) on its y axis and its origin (1, 2, 3), then an empty
c line; systems 1 and 2, never defined, give no card. Read by meshio (the
c test abaqus.orientations; CalculiX takes no HP load).
abaqus
mof orient.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
lsys 3 mx 1 my 2 mz 3 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
fset 1 1 2 2 2 2 or top
endpart
merge
dsload fset top 3 cr nf or 3 rn 8 hp 10 0 1
abstep 1 static 1 1 ;
  abdload blc 3 ge
;
write
end
