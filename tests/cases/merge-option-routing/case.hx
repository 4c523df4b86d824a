c The option selectors and "mof" are routed at " merge>": after "dynaopts"
c a DYNA3D option word takes its value, "pinfo" prints the parts' ranges,
c "lsdyopts" takes the LS-DYNA words again, and the deck is written (every
c merge-phase word of these families is built)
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
