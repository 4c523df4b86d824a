c The reacting explosive and propellant equations of state in the keyword
c deck: type 7 its own three cards with the warning that its layout is
c obsolete, types 10 and 12 the same values five, five, five, eight and
c six to a card or in four denser cards under the ignition-and-growth
c keyword; each part names its EOS
lsdyna keyword
mof react.k
lsdymats 1 9 rho 1900 ;
lsdymats 2 9 rho 1800 ;
lsdymats 3 9 rho 1700 ;
lsdyeos 1 7 ap 1 bp 2 r1p 3 r2p 4 g 5 wpcp 6 ae 7 be 8 wece 9 r1e 10 r2e 11 fcrit 12 i 13 h 14 z 15 x 16 y 17 cp 18 ce 19 m 20 e0 21 t0 22 ;
lsdyeos 2 10 a 1 b 2 xp1 3 xp2 4 frer 5 g 6 r1 7 r2 8 r3 9 r5 10 r6 11 fmxig 12 freq 13 grow1 14 em 15 ar1 16 es1 17 cvp 18 cvr 19 eetal 20 ccrit 21 enq 22 tmp0 23 grow2 24 ar2 25 es2 26 en 27 fmxgr 28 fmngr 29 ;
lsdyeos 3 12 a 1 b 2 xp1 3 xp2 4 frer 5 g 6 r1 7 r2 8 r3 9 r5 10 r6 11 fmxig 12 freq 13 grow1 14 em 15 ar1 16 es1 17 cvp 18 cvr 19 eetal 20 ccrit 21 enq 22 tmp0 23 grow2 24 ar2 25 es2 26 en 27 fmxgr 28 fmngr 29 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 1
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
mate 2
endpart
block 1 2;1 2;1 2;4 5;0 1;0 1
mate 3
endpart
merge
write
end
