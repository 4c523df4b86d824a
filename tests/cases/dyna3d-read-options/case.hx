c A DYNA3D deck of the small format with the discrete elements (a spring
c material of type 4 on its load curve 2, a spring of nodes 1 and 7, a
c point mass of 10.5 on node 3), the Rayleigh damping of its material,
c its material initialized for rotation, body force loads on its curves
c 1 and 2, two trailing cards (read, not kept) and control values of
c every card, card 10 of the viscosity, read after a material, a load
c curve and a termination time given by commands: the material is 2, the
c curves 2 and 3 (the spring material and body forces on them, the time
c step limited by curve 3), the options those of the deck. Before it, the
c same deck whose body force names material 5 fails and takes back its
c springs, mass and damping. The terminal reads the good deck, merges
c and writes.
errmod 2
dyna3d
mof out.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
dynaopts
term 5.0
readmesh dyna3d badmat.d3 endpart
c suspended here: the terminal goes on
end
