c Every LS-DYNA equation of state with its values: a material model goes
c on to its equation of state and that to a thermal material and back;
c the warning pairs of the tabulated lists, the titles up to 300, the
c shared record words warned of, the curves of type 11; the file ends at
c a pair list ended by ":"
lsdyna keyword
lsdymats 1 1 struct e 2e5 pr 0.3 excl 2 ; lsdyeos 1 1 c0 1 c1 2 c2 3 c3 4 c4 5 c5 6 c6 7 e0 8 v0 9 ;
lsdyeos 2 2 a 371 b 3.2 r1 4.2 r2 0.95 omega 0.3 e0 0.07 v0 1 head JWL of the booster
;
lsdyeos 3 3 a1 1 a2 2 a3 3 b1 4 b2 5 e0 6 v0 7 ;
lsdyeos 4 4 vci 0.394 s1 1.49 s2 0 s3 0 gamma 2.02 sa 0.47 e0 0 v0 1 ;
lsdyeos 5 5 a10 1 a23 2 a73 3 alpha 4 beta 5 a14 6 a24 7 e0 8 v0 9 ;
lsdyeos 6 6 c0 1 lc 3 ;
lsdyeos 7 7 ap 1 bp 2 g 3 wpcp 4 r2e 5 fcrit 6 i 7 h 8 z 9 x 10 y 11 m 12 eo 13 to 298 ;
lsdyeos 8 8 eps 0 0.1 0.2 0.3 0.4 ; pc 1 2 3 ; t 7 ; ku 5 6 7 8 9 ; gamma 1.5 e0 2 v0 1 ;
lsdyeos 9 9 eps 0 0.1 ; pc 1 2 ; gamma 3 ;
lsdyeos 10 10 a 1 fmngr 2 tmp0 3 ;
lsdyeos 11 11 virgin 0.05 50 0.1 150 ; ; lsdyeos 12 11 lcvir 7 crushed 0.1 100 0.2 300 ; mu1 0.5 mu2 0.7 e0 0 mu0 0.1 ;
lsdyeos 13 12 r6 4 ;
lsdymats 14 1 struct e 1 excl 3 ; lsdyeos 14 13 a1 1 a5 5 rl5 6 c0 7 omega 8 e0 9 v0 10 ;
lsdyeos 299 0 c0 1 ; lsdyeos 300 14 c1 2 ; lsdyeos 301 -3 c2 3 head past the table
;
lsdythmt 1 1 tro 7800 ; lsdyeos 15 2 a 1 ;
lsdyeos 16 11 virgin 0.1 100 :
