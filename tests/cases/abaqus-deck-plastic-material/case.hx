c A brick of 1 on rollers under a pressure of 2.5 on its top, of an
c elastic material (modulus 1000) with isotropic hardening from a yield
c stress of 200, written as an ABAQUS deck: the plastic strains of the
c rows (0.002 and 0.05) are measured from the first row's (0 and 0.048).
c CalculiX runs it (the test abaqus.plastic-material): far below the
c yield stress the top moves p L / E = 0.0025 down.
abaqus
mof plastic.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9
  aqelas aqelis 1000 0.3 ; ;
  aqplas aqishrd 200 0.002 aqotmp 20 ; 250 0.05 aqotmp 20 ; ;
;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
merge
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u rf ;
;
write
end
