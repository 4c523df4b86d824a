c The metal plasticity models of LS-DYNA: lists of different lengths and a
c list of one value are warned of and kept; a hardening parameter outside
c 0 to 1 ends the file
lsdyna keyword
lsdymats 1 3 e 2e5 src 40 srp 5 pr 0.3 sigy 250 etan 10 beta 0 fs 0.8 vp ;
lsdymats 2 4 temp 20 200 400 ; e 2e5 1.9e5 ; sigy 250 200 150 ; ;
lsdymats 3 12 g 8e4 sigy 250 eh 10 k 1.6e5 ;
lsdymats 4 13 g 8e4 sigy 250 eh 10 fs 0.5 fp -100 k 1.6e5 rem 1 dt 0.5 ;
lsdymats 5 15 g 8e4 a 250 b 300 n 0.3 sc 0.01 m 1 tm 1800 tr 293 x0 1 sh 450 pcut -500
  ispall smax iter accurate d1 0.1 d2 0.2 d3 0.3 d4 0.4 d5 0.5 e 2e5 pr 0.3 dtcrit 1e-8 vp ;
lsdymats 6 17 e 2e5 pr 0.3 sigy 250 eh 10 fs 400 pc -100 ;
lsdymats 7 18 e 2e5 pr 0.3 k 500 n 0.2 src 40 srp 5 sigy 250 vp ;
lsdymats 8 19 e 2e5 pr 0.3 lcs0 1 etan 10 lce 2 lcet 3 lcfs 4 tss 1e-7 vp ;
lsdymats 9 24 e 2e5 pr 0.3 sigy 250 et 10 efp 0.4 dtcrit 1e-8 src 40 srp 5 lcss 1 lc 2 vp 0
  eps 0 ; es 250 ; ;
lsdymats 10 28 e 2e5 pr 0.3 sigy 250 etan 10 ;
lsdymats 11 3 beta 1.5 ;
