c The beams of an IGES file (labels L1 and L2 mapped to section materials
c of their own, a beam of the reader's part material 1, one of a material
c made from a density) beside bricks and beams of a block, written as an
c ANSYS deck: every element-type number is defined once. The IGES
c materials number their ET cards by their slots (2, 3), but slot 4's
c number is asked for by material 8 ("ko12 4"), so its type takes one
c above the slots; material 7, asking for a new number after the IGES
c slots, shares material 8's. An unreleased beam is of its material's
c type as the material block defined it (no ET again); the released beam
c of L1, and the beams of material 9, which no material defines, take
c types of their own above the slots. A beam that needs an orientation
c node and has none and no reference point gets one made normal to its
c axis, with the warning. The same model's ABAQUS deck follows; the test
c ansys.iges-beams reads both back (tests/output/ansdeckcheck.py).
igesfile beams.igs
ansys
mof beams.ans
ansymats 1 stif4 ex 2e11 ; ;
readmesh iges beams.igs maplabel L1 sec.dat M7 L2 sec.dat M8 ; endpart
ansymats 7 stif45 ex 2e11 ; ;
ansymats 8 stif45 ex 1e11 ; ko12 4 ;
block 1 2; 1 2; 1 2; 10 11; 0 1; 0 1
mate 7
endpart
block 1 3; 1 2; 1 2; 20 22; 0 1; 0 1;
mate 8
ibm 1 1 1 2 1 1 1 1 9 none 1
endpart
merge
write
abaqus
mof beams.inp
write
end
