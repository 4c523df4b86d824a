c The DYNA3D materials of types 10 to 19 with their values, option words,
c curves and checks; a load curve of type 19 that is not positive ends the
c file
dyna3d
dynamats 10 10 g 80e9 sigy 3e8 etan 1e9 pc -1e8 a1 0 a2 0 ispall pl eps 0 0.1 ; es 3e8 4e8 ; ;
dynamats 11 11 g0 77e9 sigo 3.4e8 beta 43 n 0.35 gamma 0 sigma 2.5e9 b 2.2e-11 bp 2.2e-11
  h 3.8e-4 f 1e-3 a 55.4 to 2310 gamo 1.67 sa 1.5 pc -1e10 ispall hydro r 1 ivar 0
  min 0 max 0 ec0 0 ec1 1 ec2 2 ec3 3 ec4 4 ec5 5 ec6 6 ec7 7 ec8 8 ec9 9 ;
dynamats 12 12 g 80e9 sigy 3e8 eh 1e9 k 160e9 ;
dynamats 13 13 g 80e9 sigy 3e8 eh 1e9 fs 0.5 fp -1e9 k 160e9 ;
dynamats 14 14 g 1e6 ku 2e6 a0 0 a1 0 a2 0.3 pf -10 iflag 1 sigmaf 1e3 vs 0 -0.1 ; ps 0 1e5 ; ;
dynamats 15 15 g 77e9 a 3e8 b 2.8e8 n 0.3 sc 0.02 m 1 tm 1800 tr 300 x0 1 sh 450 pcut -1e9
  ispall smax iter fast d1 0.05 d2 3.44 d3 -2.12 d4 0.002 d5 0.61 e 200e9 pr 0.3 dtcrit 1e-9 ;
dynamats 16 16 g 12e9 sigy 3e6 a0 1e6 a1 0.3 a2 0 b1 1 a0f 0 a1f 0.3 r 2 emr 200e9 prr 0.3
  sigma0 4e8 tm 1e9 lc 1 lcr 2 eps 0 0.01 ; es 1e6 2e6 ; ;
dynamats 17 17 e 30e9 pr 0.2 sigy 3e7 eh 1e9 fs 3e6 pc -3e6 ;
dynamats 18 18 e 200e9 pr 0.3 k 5e8 n 0.2 ;
dynamats 19 19 e 200e9 pr 0.3 lcs0 1 etan 1e9 lce 0 tss 1e-9 ;
