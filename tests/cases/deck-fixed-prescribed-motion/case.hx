c Prescribed motions on a block of one brick, written as a DYNA3D deck and
c as a fixed-format LS-DYNA deck: on the face i = 1 a velocity along x
c given twice (one card), again with 2.0 (over-prescribed, warned of and
c written) and along y (a second direction); on the face i = 2 a
c displacement along z on curve 1, an acceleration along (1, 1, 0) on
c curve 5, never defined, and a rotation about z; the rigid material 2
c with a displacement of freedom code 203. The DYNA3D deck: curve 1's
c cards, then curve 5's, then the rigid material's (-2, freedom 3, type
c 2), counted on card #5 field 4; the LS-DYNA deck: a node's first motion
c of a curve, the repeats warned of, no rotations, counted on card #2
c field 3, the DYNA3D rigid material's motion warned of as left out
dyna3d
mof motion.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 2 20 e 2.1e11 pr 0.3 bpm dof 203 lcid 1 sf 0.5 v 0 0 1 ; ;
lcd 1 0 0 1 1 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
fv 1 1 1 1 2 2 1 1.0 1 0 0
fv 1 1 1 1 2 2 1 1.0 1 0 0
fv 1 1 1 1 2 2 1 2.0 1 0 0
fv 1 1 1 1 2 2 1 1.0 0 1 0
fd 2 1 1 2 2 2 1 0.25 0 0 1
acc 2 1 1 2 2 2 5 3.0 1 1 0
frb 2 1 1 2 2 2 1 2.0 dofv z
endpart
merge
write
lsdyna fixed
mof motion.dyn
write
end
