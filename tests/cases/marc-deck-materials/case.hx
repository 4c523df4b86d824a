c MARC material blocks before the element lists of their materials: an
c isotropic type with its viscoplastic list of ten values, a viscoelastic
c table pair and ten temperature tables; an orthotropic type with work
c hardening, two failure sets given as the second alone and an
c orientation; a time-temperature type of two segments for the modulus and
c one for the ratio; an Ogden type with damping fractions; a creep type
c with value tables; a composite; a material number no command defined.
marc
mof mats.dat
marcmats 1 stm isots e 2.1e5 pr 0.3 rho 7.8e-9 vp 1 2 3 4 5 6 7 8 9 10 ;
  viscelpr vpd 1.5 0.1 2.5 0.2 3.5 0.3 ; vpv 4.5 0.4 ; ;
  tempts values vyldtemp 250 20 200 400 ; vlhtemp 300 1400 1500 ; ; ;
marcmats 2 stm orthots nornl e11 1e5 e22 2e5 e33 3e5
  workhard values whvl 10 0.1 20 0.2 30 0.3 ; wh10vl 40 0.4 50 0.5 ; ;
  faildata sfds hill x 1200 xc 1100 sxy 90 fi 0.5 ; orient xyplane or 30 ; ;
marcmats 3 stm timetemp mintemp 20 maxtemp 800 e 2e5 0.1 1 2e5 20 1.8e5 400 ; 1.9e5 0.2 1 1.5e5 600 ; ;
  pr 0.3 0.1 1 0.3 20 0.33 800 ; ; ;
marcmats 4 stm ogden mpse 1.1 2 2.2 -2 3.3 4 ; bm 5e3 rho 1e-9
  damping modal 0.01 0.02 0.03 0.04 0.05 0.06 0.07 0.08 0.09 0.1 ; ; ;
marcmats 5 stm creep values vcvte 1e-6 300 2e-6 400 ; ncsr 4 cstrat 0.1 cstret 0.2 avrf ;
marcmats 7 stm composit ld 1 0.5 0 2 0.25 45 ; zpos -0.5 ;
block 1 2 3 4 5 6 7 8; 1 2; 1 2; 0 1 2 3 4 5 6 7; 0 1; 0 1
mate 1
mt 2 1 1 3 2 2 2
mt 3 1 1 4 2 2 3
mt 4 1 1 5 2 2 4
mt 5 1 1 6 2 2 5
mt 6 1 1 7 2 2 6
mt 7 1 1 8 2 2 7
endpart
merge
write
end
