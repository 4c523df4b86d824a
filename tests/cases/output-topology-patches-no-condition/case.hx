c COSIM, chosen before the part, has its build record the topology patches
c of the part's faces, which its files are written of; they are no
c condition of the user's, so the decks of other codes written after it
c (the keyword, fixed LS-DYNA and DYNA3D decks, which name the face
c conditions they have no card for) say nothing of them.
cosim
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
lsdyna keyword
mof kw.k
write
lsdyna fixed
mof fx.k
write
dyna3d
mof d3.d
write
end
