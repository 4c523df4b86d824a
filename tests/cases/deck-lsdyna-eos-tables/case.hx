c The ratio-of-polynomials and JWLB equations of state in the keyword
c deck: the EOS number alone, seven rows of four coefficients, the pair
c A14, A24 and alpha, beta, e0, v0 in 20-column fields (a row too long for
c free format in fixed fields of 20); JWLB's five rows of five terms and
c c0, omega, e0, v0; each part names its EOS
lsdyna keyword
mof tables.k
lsdymats 1 9 rho 1000 ;
lsdymats 2 9 rho 1800 ;
lsdyeos 1 5 a10 1.5 a11 2 a12 3 a13 4 a20 5 a23 6 a30 -1234567 a31 -2.5e-12 a32 -1.25e20 a33 -9.75e-30 a40 1234567 a41 2.5e-12 a73 8 alpha 9 beta 10 a14 11 a24 12 e0 13 v0 14 ;
lsdyeos 2 13 a1 1 a2 2 a3 3 a4 4 a5 5 r1 6 r2 7 r3 8 r4 9 r5 10 al1 11 al2 12 al3 13 al4 14 al5 15 bl1 16 bl2 17 bl3 18 bl4 19 bl5 20 rl1 21 rl2 22 rl3 23 rl4 24 rl5 25 c0 26 omega 27 e0 28 v0 29 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 1
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
mate 2
endpart
merge
write
end
