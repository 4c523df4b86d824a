c Every PATRAN material type at " control>" with each keyword, the warnings
c that still store (E and G, NU, the orthotropic moduli, the thermal values),
c "endmat", a material left without ";" ending at the next command with a
c warning, then a type outside 1 to 7, which ends the file
patmats 1 1 e 210000 g 80000 nu 0.3 rho 7.8e-9 a 1.2e-5 tref 20 ge 0.02
st 400 sc 300 ss 200 ;
patmats 2 1 e 0 g 0 nu 0.5 endmat
patmats 3 2 e 100 50 nu 0.3 g 40 a 1 2 3 rho 1 tref 2 ge 3 st 4 sc 5 ss 6 ;
patmats 4 3 e 1 2 0 nu .1 .2 .3 g 4 -5 6 a 7 8 9 rho 1 tref 2 ge 3 ;
patmats 5 4 k 0 rho 0 cp 0 emis 0 ;
patmats 6 5 k 1 2 3 4 5 6 rho 7 cp 8 emis 9 ;
patmats 7 6 ssc 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21
a 1 2 3 4 5 6 rho 1 ge 2 cp 3 tref 4 ;
patmats 8 7 ssc 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1
a 6 5 4 3 2 1 rho 4 ge 3 cp 2 tref 1 endmat
patmats 9 4 k 2 rho 1
patmats 10 5 k 1 1 1 1 1 1 rho 0 cp -1 emis -2 ;
patmats 3 9 e 1 ;
