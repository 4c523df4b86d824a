c The soil, foam, pseudo tensor and hydrodynamic models in the keyword deck,
c each with its cards and point lists; equations of state of the types with
c cards, named by the part cards; a model that needs an EOS and has none,
c an EOS on a model that takes none and an EOS type without cards warn; the
c undefined load curve of the pseudo tensor model warns; LUND data without an
c activation energy still gives the LUND card
lsdyna keyword
mof soil.k
lsdymats 1 5 rho 1800 g 1e3 ku 2e3 a0 0 a1 0 a2 0.3 pc -1 vcr 1
  vs 0 -0.1 -0.2 -0.3 -0.4 -0.5 -0.6 -0.7 -0.8 -0.9 ; ps 0 10 20 30 40 50 60 70 80 90 ; ;
lsdymats 2 14 rho 1600 g 1e3 ku 2e3 vs 0 -0.1 ; ps 0 10 20 ; vcr 0 ;
lsdymats 3 16 rho 2400 g 1.5e4 sigy 4 a0 3 a1 0.3 a2 0.01 b1 1 a0f 1 a1f 0.2 r 10 emr 2e5 prr 0.3
  sigma0 400 tm 10 lc 7 eps 0 0.1 ; es 20 30 ; ;
lsdymats 4 8 rho 1.8 d 0.69 pcj 0.21 beta 2 k 1e4 g 1e3 sigy 10 ;
lsdymats 5 9 rho 1000 pc -10 mu 1e-3 rvt 1.5 rvc 0.5 e 1 pr 0.3 ;
lsdymats 6 10 rho 7800 ispall hydro a1 1 a2 2 g 8e4 sigy 250 etan 10 pcut -100 fse 0.5
  eps 0 0.1 0.2 0.3 0.4 ; es 250 260 270 280 ; ;
lsdymats 7 11 rho 8.93 g0 0.477 sigo 0.0012 beta 36 n 0.45 gamma 0 sigma 0.0064 b 2.83 bp 2.83
  h 3.8e-4 f 1e-3 a 63.5 to 0.1 gamo 2.02 sa 1.5 pcut -9 ispall pl r 1 ivar 0 min 0.9 max 1.2
  ec0 1 ec4 5 ec5 6 ec9 10 lc1 3 lc2 4 lyp 0.5 lya 0.6 lymax 0.7 ;
lsdymats 8 15 rho 7850 g 8e4 a 350 b 275 n 0.36 sc 0.022 m 1 tm 1800 tr 300 x0 1 sh 477
  pcut -1e3 ispall hydro iter accurate d1 0.05 d2 3.44 d3 -2.12 d4 0.002 d5 0.61 e 2.1e5 pr 0.3
  dtcrit 1e-9 vp ;
lsdymats 9 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdyeos 4 2 ;
lsdyeos 6 4 ;
lsdyeos 7 1 ;
lsdyeos 8 6 ;
lsdyeos 9 3 ;
lsdyeos 3 14 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
merge
write
end
