c The material cards that CalculiX does not read, on two bricks written as
c an ABAQUS deck and read by meshio (the test abaqus.material-cards): the
c three expansion kinds (an anisotropic one with two field variables, its
c rows of nine values on two lines, the one under effective pressure stress
c with its MATERIAL STRUCTURAL, the pore fluid one), conductivities, latent
c heat, a specific heat with a field variable, permeability, porous bulk
c moduli, an acoustic medium given before a hourglass control (each kept),
c deformation plasticity and an unsymmetric user material of nine
c constants (two lines) in material 1; a symmetric user material of eight
c constants (one line) and a specific heat with seven field variables, its
c row of nine values continued on a second line, in material 2; an
c isotropic expansion with one field variable and an isotropic elastic
c table of two rows with one field variable each, both DEPENDENCIES=1, in
c material 3.
abaqus
mof cards.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9
  aqtherm aqexze 20 aqnpm aqexan 1 2 3 4 5 6 aqotmp 20 aqofv 7 8 ; ; ;
  aqtherm aqmstr aqexis 1e-6 aqeps 5 aqotmp 30 ; ;
  aqtherm aqporf 2e-6 aqotmp 40 ; ;
  aqcond aqcdis 45 aqotmp 20 ; ;
  aqlath 100 10 20 ;
  aqspec 460 aqotmp 20 aqofv 3 ; ; ;
  aqperm aqsww 9.81 aqpror 1e-3 2e-3 3e-3 aqvoid 0.4 ;
  aqporo 20 aqslgr 1e5 aqprfl 2e4 ; ;
  aqacm 2e9 0.5 10 ;
  hourglas enhanced
  aqdepl 200e3 0.3 250 5 0.002 20 ;
  aqusmt aqumusy 1 2 3 4 5 6 7 8 9 ;
;
abaqmats 2 aqeltyp c3d aqusmt aqumsy 1 2 3 4 5 6 7 8 ;
  aqspec 460 aqotmp 20 aqofv 1 2 3 4 5 6 7 ; ; ;
;
abaqmats 3 aqeltyp c3d aqelas aqelis 2e5 0.3 aqotmp 20 aqofv 5 ; ; 1.9e5 0.31 aqotmp 100 aqofv 6 ; ; ;
  aqtherm aqexze 20 aqnpm aqexis 1.2e-5 aqotmp 20 aqofv 5 ; ; ;
;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
endpart
block 1 2; 1 2; 1 2; 4 5; 0 1; 0 1
mate 3
endpart
merge
write
end
