c The ANSYS option words at the control prompt, each group once: the
c general, solver and thermal options with a temperature table, the
c nonlinear controls, the spectrum options and the mode combinations (the
c unit tests read the values back from the option block). The buckling
c and creep commands without their method or criterion and an undefined
c spectrum curve are warned about; a dynamic option is taken among them;
c an illegal NCNV behaviour is reported, and the run goes on; a word that
c is no arc-length option then ends it.
ansys
ansyopts
antype 7
autots on
antime 2.5
andtime 0.1
eqslv pcg 2.5 1e-6
cgloc 1 2 3
domega 0 0 1
omega 0 0 10
dcgomg 0 0 2
cgomga 0 0 20
acel 0 0 -9.81
ktemp 1
mptemp 1 20 100 200 300 400 500 600 700 ; 7 800 ;
toffset 273
arclen on maxarc 2 minarc 0.5 ;
arctrm l val 0.1 node 12 dof uz ;
bucopt lanb nmode 10 shift 0 ldmulte 1 ;
bucopt nmode 5 ;
cnvtol f value 1 toler 0.001 norm 2 minref 0.01 ;
crplim crcr 0.1 ;
lnsrch auto ;
ncnv kstop 1 dlim 1e6 itlim 100 etlim 3600 cplim 7200 ;
neqit 25 ;
nlgeom on ;
nropt full on ;
pred ons onl ;
pstres on ;
sstif offs ;
lcd 1 0 0 1 1 ;
psdspl 1 0 10
psdunit 1 type accg gvalue 9.81 ;
psdwav 1 100 0 0
rock 0 0 0 0 0 1
sed 0 0 1
spopt stype sprs nmode 10 elcalc yes ;
srss signif 0.001 label disp ;
addam af 1 aa 2 ab 3 ac 4 ad 5 amin 6 ;
cqc disp signif 0.01 ;
dsum velo signif 0.02 td 2 ;
grp acel ;
nrlsum signif 0.2 ;
svfreq 1 0.02 2 0.05 ;
svtyp ksv 2 fact 1.5 ;
vddam vf 1 vabc 2 3 4 ;
alphad 0.1
ncnv kstop 3
antype 8
arclen on maxarc 2 nomax ;
end
