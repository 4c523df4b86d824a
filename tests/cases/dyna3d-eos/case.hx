c The DYNA3D equations of state: forms with their values, the tables of
c form 8, the curves of form 11, a title for the equation of state; a form
c without a reader is warned of and the file goes on; a curve ended by ":"
c is refused and ends the file
dyna3d
dynamats 5 1 e 2e5 ;
dynaeos 5 1 c0 1.5 c1 2 e0 0 v0 1 ;
dynaeos 6 2 a 3.7e11 b 3.2e9 r1 4.15 r2 0.95 omega 0.3 e0 7e9 v0 1 heading
JWL of the charge
;
dynaeos 7 5 a10 1 a73 2 a14 3 alpha 0.5 ;
dynaeos 8 8 eps 0 -0.1 -0.2 ; pc 0 1e8 3e8 ; t 0 0 0 ; ku 1e9 1e9 1e9 ; gamma 2 ;
dynaeos 9 11 virgin 0 0 0.1 5 0.2 20 ; crushed 0 0 0.2 20 ; mu1 0.1 mu2 0.2 mu0 0 ;
dynaeos 10 13 ccrit 0.5 to 298 fminr 0.1 ;
dynaeos 11 14 rho 1800 ;
dynaeos 12 10
dynaeos 13 11 virgin 0 0 1 2 : ;
