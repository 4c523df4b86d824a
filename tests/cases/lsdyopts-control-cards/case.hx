c The LS-DYNA option words of the control phase reach the keyword deck:
c body loads with their curves, spring back on two materials, a staged
c construction of two stages, the implicit, thermal, CFD and damping cards
c (the words given, every other field at its start value), a Brode blast,
c a gravity loading by depth and a cross-section plane; the load-curve
c warnings and the refused values let the run go on
lsdyna keyword
mof opts.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
lsdyopts
endtim 1e-3
xgrav 9.81 1
zvel 2 5
xgdr 1
spbk opt1 lsdyna opt2 thickness mts 1 2 ; nd1 3 dx dz ; ;
staged 0 1 2 9.81 1 1 1 0 1 0.1 0 1 2 1 2 0.2 1 2 ;
iautf 1
dtmaxi -4
neig 5
impln2
lsolvr 6
ias 1
nsbs 2
ianprc 2
divcp 1.5
mxmrts 20
gpt 4
tipt 0.6
tpz3d
itsflg 1
insol 2
iwrt
epsp 1e-4
itemp 1
smagc 0.2
gflg
valdmp 0.5
iddlc 3
mflg
icflg 1
stx 0.5
sflg
rflg
cdamp 0.05
yldb 1.5
lcb1 1
gvst 9.81 z 1 2 ; 1000 0 1000 10 ;
cplane psid 3 xct 0 zct 1 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 2 3 ;
mate 2
endpart
merge
write
end
