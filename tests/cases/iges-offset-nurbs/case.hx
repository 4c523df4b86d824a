c An offset surface read from an IGES file: a quarter cylinder of radius 5
c about the y axis (a rational NURBS patch), offset by 1 towards its
c indicator (1, 0, 1), away from the axis, against its own normal. Made
c surface 1 with the exact refinement on, the top face of a block is put on
c it: every node of that face lies at radius 6 (x*x + z*z = 36), the
c "write" deck holding them.
accuracy 3
igesfile cyl.igs
sd 1 nurbs 2 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5; 1 3 5; 1 3; 0 2 4; 0 5 10; 0 2
sf 1 1 2 3 3 2 sd 1
endpart
merge
lsdyna keyword
write
end
