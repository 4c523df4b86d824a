c MARC materials: an isotropic type with its viscoplastic list, a timetemp
c material with two sets of its Young's modulus, sub-options of the
c isotropic type and an electromagnetic type with its B-H table; a second
c temperature table on one material is warned of (the file goes on), and
c the file ends in the middle of a timetemp set
marc
marcmats 1 stm isots vp 0.3 0.6 ; ;
marcmats 2 stm timetemp mintemp 20 maxtemp 800 e 2e5 0.1 1 20 2e5 400 1.8e5 ; 1.9e5 0.2 1 600 1.5e5 ; ;
  damping modal 0.02 0.03 ; ; ;
marcmats 3 stm isots e 2.1e5 pr 0.3 damage pscn msan 0.3 ; faildata sfds hill x 1200 ; temp vyldtemp 250 20 200 400 ; ;
  tempts ; ;
marcmats 4 elm isoelmag per 2.5 bhrel bh 1 2 ; ; ;
marcmats 5 stm timetemp e 1 2
