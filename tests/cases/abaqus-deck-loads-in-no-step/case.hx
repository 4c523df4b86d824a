c A brick on rollers with a pressure in each of two load cases and a force
c in a third, written as an ABAQUS deck whose one step lists load case 1
c alone: the loads of cases 2 (on two faces) and 3 are in no step, and each
c case is named once in a warning. CalculiX runs the deck (the test
c abaqus.loads-in-no-step): only the top's pressure moves the brick, the
c top p L / E = 2.5 / 1000 down and the far side 0.3 times that out.
abaqus
mof noload.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
pr 2 1 1 2 2 2 2 4.0
pr 1 2 1 2 2 2 2 4.0
fc 2 2 2 2 2 2 3 1.0 0 0 -1
endpart
merge
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u rf ;
;
write
end
