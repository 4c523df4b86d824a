c a material number of six digits: control card #2 starts with "*****",
c which DYNA3D reads as a comment card
dyna3d
dynamats 100000 1 rho 1 e 1 pr 0.3 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
