c A DYNA3D deck of the small format with a base acceleration in x on its
c load curve 2 and an angular velocity about z on its curve 1, a momentum
c deposition in its solid, a detonation point of its material, a
c nonreflecting segment (columns 6-10 not read) and the temperatures of
c its eight nodes (thermal option -2), read after a material, a load
c curve and a detonation point made by commands: the curves are 2 and 3
c (the base acceleration on 3, the angular velocity on 2), the material
c 2, the detonation point 2. Before it, the same deck with a temperature
c of node 99 fails and takes back its curves, options, conditions and
c detonation point. The terminal reads the good deck, merges and writes.
errmod 2
dyna3d
mof out.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
detp 1 point 0 0 0 ;
readmesh dyna3d badtemp.d3 endpart
c suspended here: the terminal goes on
end
