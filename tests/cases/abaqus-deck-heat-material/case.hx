c A brick of 1 on rollers under a pressure of 2.5 on its top, of a material
c with a thermal expansion from the initial temperature 20, orthotropic
c conductivities at two temperatures, a specific heat and an elastic
c modulus of 1000, written as an ABAQUS deck. CalculiX runs it (the test
c abaqus.heat-material): the top moves p L / E = 0.0025 down.
abaqus
mof heat.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9
  aqtherm aqexze 20 aqnpm aqexis 1.2e-5 aqotmp 20 ; ;
  aqcond aqcdor 45 46 47 aqotmp 20 ; 40 41 42 aqotmp 100 ; ;
  aqspec 460 aqotmp 20 ; 480 aqotmp 100 ; ;
  aqelas aqelis 1000 0.3 aqotmp 20 ; ;
;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
merge
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u rf ;
;
write
end
