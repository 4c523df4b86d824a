c A saddle x = 10u, y = 10v, z = 5uv read from an IGES file, trimmed by a
c 144 whose outer loop is a 142 with only a model-space curve: the closed
c square x, y in 2 .. 8 on the saddle. The top face of a block from x = 3
c to 11 is put on the trimmed surface: its nodes inside the square lie on
c the saddle z = xy / 20, those beyond x = 8 are held to that edge.
igesfile trimmed.igs
sd 1 nurbs 2 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5; 1 3 5; 1 3; 3 7 11; 3 5 7; -5 0
sf 1 1 2 3 3 2 sd 1
endpart
merge
lsdyna keyword
write
end
