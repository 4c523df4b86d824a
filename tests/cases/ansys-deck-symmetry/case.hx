c Oblique symmetry planes of an ANSYS deck on a block cut by them: a plane
c of normal (0.6, 0.8, 0) through the origin selects its nodes (one NSEL
c per run of consecutive numbers), defines system 11 whose angle fields
c hold -36.87, 0 and 0, and constrains them by DSYM in it; a second plane
c of the same point and normal shares that system (no LOCAL of its own); a
c third, of normal (1, 1, 1) through a corner and the "vector" option, gets
c system 13 and fixes the five other freedoms of its node; a plane along x
c writes nothing here (its nodes have D cards). The block ends with
c "  CSYS,0".
ansys
mof sym.ans
ansymats 1 stif45 ex 1e9 ; ;
plane 1 0 0 0 0.6 0.8 0 0.001 symm ;
plane 2 0 0 0 0.6 0.8 0 0.001 symm ;
plane 3 2 0 0 1 1 1 0.001 symm vector ;
plane 4 0 0 0 1 0 0 0.001 symm ;
block 1 2 3; 1 2 3; 1 2; -0.8 0 0.8; 0 0.3 0.6; 0 1
pb 1 1 1 1 1 2 xy 0.8 -0.6
pb 3 1 1 3 1 2 xy 2 0
endpart
merge
write
end
