c The DYNA3D materials of types 28 and 30 to 36 with their values; types 30
c and 34 are shells; a ninth value of a type-35 curve is refused and ends
c the file
dyna3d
dynamats 28 28 e 2e11 pr 0.3 sigy 2e8 etan 1e9 ;
dynamats 30 30 e 2e11 pr 0.3 sigy 2e8 etan 1e9 ;
dynamats 31 31 g001 1 g010 2 g020 3 g100 4 g101 5 g110 6 g200 7 g210 8 g300 9 g400 10
  ilimit 1 stmx 2 stmn -1 ;
dynamats 32 32 gammay 0.01 tauy 1e6 alpha 1 r 3 k 1e9 ;
dynamats 33 33 ea 1 eb 2 ec 3 r 1 acp 1 qbc 1 qab 1 qac 1 prba 0.3 prca 0.3 prcb 0.3 aopt 2
  sigya 2e8 beta 30 xp 0 yp 0 zp 0 vx 1 vy 0 vz 0 eap 1e9 gbc 1 gab 2 gac 3 npss 4.5
  epsap 0 0.1 ; sigmaya 2e8 3e8 ; ;
dynamats 34 34 e 2e11 pr 0.3 sigy 2e8 etan 1e9 r 1.2 ;
dynamats 35 35 e 2e11 ifld 1 pr 0.3 lclh 1 lcrh 2 lcpx 3 lcedf 4 lcedm 5 sigy 2e8 scldev 1
  etan 1e9 beta 0.5 ep 0 0.1 ; sigmay 2e8 3e8 ; ;
dynamats 36 36 e 30e9 pr 0.2 ft0 3e6 fs0 1e6 gc 100 beta 0.03 nu 0 ;
dynamats 37 35 sigmay 1 2 3 4 5 6 7 8 9 ;
