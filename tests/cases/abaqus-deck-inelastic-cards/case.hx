c The inelastic and special material cards on two bricks written as an
c ABAQUS deck and read by meshio (the test abaqus.inelastic-cards).
c Material 1: no compression and no tension, concrete and tension
c stiffening rows, failure ratios and a shear retention with one value
c unset (blank), a Drucker-Prager table, a yield potential, rate
c dependence, the time law of creep, the ORNL rules with their reset only,
c swelling with one field variable, swelling ratios, a hyperelastic order
c of 2 (eight values a row), hypoelastic rows, porous elasticity in the
c shear form, clay plasticity by its intercept (the third entry empty),
c heat generation, cycled plasticity, the inelastic heat fraction (its
c keyword spelt as the deck format reads it) and a frequency table of
c viscoelasticity whose wk is not given (two empty entries). Material 2:
c the hyperbolic creep law, the user hyper- and hypoelasticity, clay
c plasticity without the intercept and a Prony series.
abaqus
mof inel.inp
abaqmats 1 aqeltyp c3d
  aqnocs aqnots aqconc 10 0 20 0.01 ; aqtens 1 0 0.5 0.001 ;
  aqfara aqfr1 1.16 aqfr2 0.09 aqfr3 1.28 aqfr4 0.33 ;
  aqsret aqshrt1 1 aqshrt2 0.002 aqshrt3 0.9 ;
  aqdppm aqdpm1 30 aqdpm2 1 aqdpm3 20 ; ;
  aqayld 1 1.1 1.2 1 1 1
  aqrdvp 40 5 ; ;
  aqcree aqthcre 1e-10 3 -0.5 20 ;
  aqornl aqrornl ;
  aqswel aqdtswe 3e-5 aqotmp 20 aqofv 1 ; ; ;
  aqanswel 1 0.5 0.25
  aqhyper aqsepp 2 1 2 3 4 5 0.1 0.2 20 ;
  aqhypo aqhomi 1000 0.3 1 2 3 1100 0.3 4 5 6 ;
  aqpore aqctsm 0.1 20 0.5 ; ;
  aqclay aqint 1.5 0.2 1 0.5 0.9
  aqheat
  aqcycl aqcycl2 10 0 20 ;
  aqinelst 0.9
  aqvisco aqvisc2 1 2 100 ; ; 3 4 200 5 6 ; ;
;
abaqmats 2 aqeltyp c3d
  aqcree aqhscre 1 2 3 4 5
  aqhyper aqseps aqhypo aqhoms aqclay aqnoint 0.1 1.2 0.5 1 0.8
  aqvisco aqvisc3 aqprny1 0.5 aqprny2 0.4 1.0 aqprny1 0.2 2.0 ;
;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
endpart
merge
write
end
