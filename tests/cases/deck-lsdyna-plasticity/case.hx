c The metal plasticity models in the keyword deck: each model's cards from
c the values typed, the thermal model with and without its yield and
c hardening tables, the piecewise linear model with its points and without;
c the curves that are not defined (9 and 8) are warned of
lsdyna keyword
mof plastic.k
lcd 1 0 0 1 250 ;
lcd 2 0 0 1 2e5 ;
lsdymats 1 3 e 2e5 src 40 srp 5 pr 0.3 sigy 250 etan 10 beta 0.5 fs 0.8 vp rho 7.8e-9 ;
lsdymats 2 4 temp 20 200 400 ; e 2e5 1.9e5 1.7e5 ; pr 0.3 0.31 0.32 ; alpha 1.2e-5 1.3e-5 1.4e-5 ; rho 7.8e-9 ;
lsdymats 3 4 temp 20 400 ; e 2e5 1.7e5 ; pr 0.3 0.32 ; alpha 1.2e-5 1.4e-5 ; sigy 250 150 ; etan 10 5 ; rho 7.8e-9 ;
lsdymats 4 12 g 8e4 sigy 250 eh 10 k 1.6e5 rho 7.8e-9 ;
lsdymats 5 13 g 8e4 sigy 250 eh 10 fs 0.5 fp -100 k 1.6e5 rem 1 dt 0.5 rho 7.8e-9 ;
lsdymats 6 17 e 2e5 pr 0.3 sigy 250 eh 10 fs 400 pc -100 rho 7.8e-9 ;
lsdymats 7 18 e 2e5 pr 0.3 k 500 n 0.2 src 40 srp 5 sigy 250 vp rho 7.8e-9 ;
lsdymats 8 19 e 2e5 pr 0.3 lcs0 1 etan 10 lce 2 lcet 9 lcfs 1 tss 1e-7 rho 7.8e-9 ;
lsdymats 9 24 e 2e5 pr 0.3 sigy 250 et 10 efp 0.4 dtcrit 1e-8 src 40 srp 5 lcss 1 lc 8 vp 1
  eps 0 0.1 0.2 ; es 250 300 320 ; rho 7.8e-9 ;
lsdymats 10 24 e 2e5 pr 0.3 sigy 250 et 10 rho 7.8e-9 ;
lsdymats 11 28 e 2e5 pr 0.3 sigy 250 etan 10 rho 7.8e-9 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 2 3 ;
mate 2
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 4 5 ;
mate 3
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 6 7 ;
mate 4
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 8 9 ;
mate 5
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 10 11 ;
mate 6
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 12 13 ;
mate 7
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 14 15 ;
mate 8
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 16 17 ;
mate 9
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 18 19 ;
mate 10
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 20 21 ;
mate 11
endpart
merge
write
end
