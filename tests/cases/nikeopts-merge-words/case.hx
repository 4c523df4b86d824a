c The NIKE3D and LS-NIKE3D option words at the merge prompt: each twin
c answers its words under its code (load curve 3 not defined: warned
c about and kept), the options of both twins accumulate in one block, and
c a word of the other twin is an unknown command that ends the run
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
nikeopts
anal dyns
nstep 40
grav 0 -9.81 0 3
lsolver gs
lsnkopts
anal 2
penldc 3
ncycsp 4
nikeopts
sw6
lclod1 2
end
