c Words of the merge phase and of the option commands that
c are not built yet say so, take their operands and let the run go on: the
c option selectors and "mof" are routed at " merge>", and the deck is still
c written, with the error count at the end (every LS-DYNA and DYNA3D option
c word is built: "stat 5" takes its value)
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
lsdyopts
mof words.k
dynaopts
stat 5
pinfo
nodcor 5
lsdyopts
endtim 1e-3
write
end
