c Prescribed motions of no load curve (curve 0) on a block of one brick:
c a velocity along x and a rigid-body rotational velocity about z on the
c face i = 1, a rigid-body load along x of offsets 0.5 and 0.25 at a node
c of the face i = 2, beside a displacement along z on curve 1. Each deck
c takes a motion on a load curve only: the keyword deck writes the
c displacement and names the others as left out by their kinds (the build
c before said only " load curve 0 not defined", and wrote none of them),
c as the DYNA3D and fixed-format LS-DYNA decks name them.
lcd 1 0 0 1 1 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
fv 1 1 1 1 2 2 0 1.234567 1 0 0
frb 1 1 1 1 2 2 0 2.345678 dofv z
fd 2 1 1 2 2 2 1 0.3456789 0 0 1
endpart
merge
frb n 8 0 1.234567 offset 0.5 0.25 v x
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
mof m.k
write
dyna3d
mof m.d3
write
lsdyna fixed
mof m.dyn
write
end
