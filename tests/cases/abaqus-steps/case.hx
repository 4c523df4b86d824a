c two ABAQUS steps with a procedure, step options, load cases and requests
abaqstep
abstep 5 static 0.1 1 mtol 0 ;
  nlgeom inc 50 rewfreq 2
  abdload blc 1 pr
  nrsltf freq 1 u rf ;
;
abstep 2 random 1 10 20 1.0 1 ; abcload blc 3 b ;
end
