c The LS-DYNA option words at the merge prompt: each card written with
c the fields given and the others at their start values, the body load,
c spring back, staged construction, gravity loading by depth and the
c identified cross section; a spring-back type that is none of the three
c then ends the run with its input error
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
mof merge.k
lsdyopts
xgrav 9.81 1
spbk opt1 seamless mts 1 ; nd2 5 rx ry ; ;
staged 0.5 1 1 9.81 1 1 1 0 1 0.1 0 1 ;
iautf 1
newgam 0.6
gflg
smagc 0.2
gvst 9.81 x 1 ; 2000 0 2000 5 ;
cplane xct 1 yct 2 ;
idhead csid 4 heading topplate
lcd 1 0 0 1 1 ;
write
spbk opt1 abaqus
end
