c The LS-DYNA models used with an equation of state; the list warnings of
c type 10 have two blanks in their material line; an unknown spall model
c ends the file
lsdyna keyword
lsdymats 1 8 d 0.69 pcj 0.21 beta 7 k 1e4 g 1e3 sigy 10 ;
lsdymats 2 9 pc -10 mu 1e-3 rvt 1.5 rvc 0.5 e 1 pr 0.3 ;
lsdymats 3 10 ispall hydro a1 1 a2 2 g 8e4 sigy 250 etan 10 pcut -100 fse 0.5
  eps 0 0.1 0.2 0.3 0.4 ; es 250 260 270 280 ; ;
lsdymats 4 11 g0 0.77 sigo 0.0036 beta 36 n 0.45 gamma 0 sigma 0.0064 b 2.83 bp 2.83 h 3.8e-4 f 1e-3
  a 55.35 to 0.225 gamo 1.93 sa 1.5 pcut -100 ispall pl r 1 ivar 0 min 0.9 max 1.2
  ec0 1 ec4 5 ec5 6 ec9 10 luk 2 lc1 3 lc2 4 lyp 0.5 lya 0.6 lymax 0.7 ;
lsdymats 5 10 ispall elastic ;
