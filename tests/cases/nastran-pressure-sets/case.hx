c Pressures on named face sets of a NASTRAN deck as PLOAD4* cards, one per
c face of the set: a set of a shell's face and two bricks' top faces (the
c shell's card first, then the solid ones with G1 and G34), with the
c pressure and its direction on three large-field lines; and a set on a
c wedge's triangle (G1 alone). The case control selects each set of the
c cards by a subcase's LOAD=.
nastran
mof ps.bdf
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
fset 1 1 2 3 2 2 or top
endpart
block 1 2; 1 2; 1; 0 1; 0 1; 2
th 1 1 1 2 2 1 0.1
fset 1 1 1 2 2 1 or top
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
fset 1 1 1 1 2 2 or tri
endpart
merge
stp 0.0001
tract top 1 1.5 0 0 -1
tract tri 2 2.5 1 0 0
write
end
