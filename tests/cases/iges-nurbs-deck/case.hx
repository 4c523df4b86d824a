c A NURBS surface read from an IGES file, x = 10u, y = 10v, z = 5uv, made
c surface 1 through its entity's view; the top face of a block is put on
c it: the nodes of that face lie on the saddle z = xy / 20 (within 5e-5, the
c chords of its grid), the "write" deck holding them.
igesfile saddle.igs
sd 1 nurbs 1 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5; 1 3 5; 1 3; 0 5 10; 0 5 10; -5 0
sf 1 1 2 3 3 2 sd 1
endpart
merge
lsdyna keyword
write
end
