c The ANSYS analysis controls and electromagnetic options at the control
c prompt, each word once with its lists and tables (the unit tests read the
c values back from the option block): the cyclic intervals and coupling
c records, two partial-solution commands whose labels add up, the
c superelement files with their case kept. The labels of the second
c "psolve" fill the table's twenty places, and the next label is refused,
c which ends the run.
ansys
ansyopts
adams nmodes 5 kstress 1 kshell 2 ;
adapt stargt 2 ttargt 0.5 facmn 0.5 facmx 4 kyps 1 kymac 1 nsoln 3 ;
cmatrix symfac 2 condname cond numcond 4 grndkey 1 capname cmat ;
cutcontr pls 0.15 crp 0.1 1 dsp 1e7 npoint 13 noiter 1 ;
cycopt status default cyctoler 1e-4 cycmove 2
 noddia 0 3 ; 1 4 1 -1 ; ;
 dof 3 ; 4 1 2 3 4 5 6 ; ; ;
ddsopt config 2 ndomains 8 ;
ematwr 1
eresx 2
expass 1
fsrs ldstep 4
gauge off
hfeigopt cavity
hfscat total
hfpcswp 1e9 2e9 1e8 3
hfsweep 1e9 2e9 1e8 1 2 3 4 5 45 0.5 emfp mmfp 1.5 2.5
lmatrix 0.5 coil curr ind
lumpm on
monitor 2 10 rotz
msave 1
opncontr temp 300 20
precisio 1
psolve eigfull elform ;
rate 1
seexp file Matrix.sub Dofs.txt on
seopt Se.Mat 1 2 3
solcontr 1 0 incp 0.01
psolve cgsol eigdamp eigexp eigfull eiglanb eigreduc eigunsym elform elprep
 redwrite triang cgsol eigdamp eigexp eigfull eiglanb eigreduc eigunsym
 triang ;
end
