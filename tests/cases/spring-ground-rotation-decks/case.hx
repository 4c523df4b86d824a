c A NASTRAN deck's springs to ground and of rotations, read: CELAS2 11
c grounded at grid 3 on its rotation about y (K 432.1098), CELAS1 12
c between grids 2 and 4 on their rotations about x and CELAS1 13 grounded
c at grid 1 along y, both of PELAS 7 (K 250.1234, GE .0123457). The
c keyword deck writes each as a discrete element of the PELAS's or the
c CELAS2's *MAT_SPRING_ELASTIC, its section translational or torsional
c (DRO 0 or 1) and its direction the axis of its freedom
c (*DEFINE_SD_ORIENTATION), a grounded one of N2 0, its force unscaled,
c and names the GE it has no card for; the build before wrote all three
c of no part (PID 0), no direction and a force scale of 0.0. The NIKE3D,
c DYNA3D, fixed-format LS-DYNA, MARC and ANSYS decks, whose discrete
c cards join two nodes (ANSYS's COMBIN14), name the two springs to
c ground as left out: the builds before passed them over unsaid (ANSYS
c still), called one incomplete, or wrote it of a second node 0. (The plate takes an LS-DYNA material, so that the keyword
c deck names its part.)
readmesh nastran springs.bdf endpart
merge
lsdyna keyword
lsdymats 1 1 struct shell e 2.1e11 pr 0.3 rho 7850 ;
mof s.k
write
nike3d
mof s.nk
write
dyna3d
mof s.d3
write
lsdyna fixed
mof s.lsf
write
marc
mof s.dat
write
ansys
mof s.ans
write
end
