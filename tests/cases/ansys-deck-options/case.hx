c The analysis, solution and nonlinear option cards of an ANSYS deck of one
c brick, written after the banner: ANTYPE and CSYS, the solver with its
c multiplier, time stepping, the inertia vectors, the cyclic intervals and
c coupling records, the domain decomposition, gauging with its HFEIGOPT
c line, the squeezed HFSWEEP and SOLCONTROL cards, SEOPT with its file name
c as typed (the underscore kept), the temperature offset and tables, then
c the nonlinear controls with their empty and omitted fields. A superelement
c file name with a separator is refused with a warning and its card left out.
ansys
ansyopts
antype 7
autots on
antime 2.5
andtime 0.1
eqslv pcg 1e-8 2
cgloc 1 2 3
omega 0 0 10
acel 0 0 -9.81
mptemp 1 20 100 ; 7 -1.23456e5 ;
toffset 273
arclen on ;
arctrm u node 12 dof uy ;
bucopt lanb nmode 10 shift 0 ldmulte 1 ;
cnvtol curm value 1 toler 0.001 norm 2 minref 0.01 ;
crplim on crcr 0.1 ;
lnsrch auto ;
ncnv kstop 1 dlim 1e6 itlim 100 etlim 3600 cplim 7200 ;
neqit 0 ;
nlgeom on ;
nropt full on ;
pred ons onl ;
pstres on ;
gauge tree
seopt run_1.sub 1 2 3
seexp file a$b.sub dofs.txt on
solcontr 1 0 incp 0.005
cycopt status default cyctoler 1e-4 cycmove 2
 noddia 0 3 ; 1 4 1 -1 ; ;
 dof 3 ; 4 1 2 3 4 5 6 ; ; ;
ddsopt config 2 ndomains 8 ;
hfsweep 1e9 2e9 1e8 1 2 3 4 5 45 0.5 emfp mmfp 1.5 2.5
lmatrix 0.5 coil curr ind
monitor 2 10 rotz
;
ansymats 1 stif45 ex 2.0e11 ; prxy 0.3 ; ;
mof options.ans
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
