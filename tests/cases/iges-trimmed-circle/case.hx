c A saddle x = 10u, y = 10v, z = 5uv read from an IGES file, trimmed by a
c 144 whose outer loop is a 142 with a parameter-space circle: centre (0.5,
c 0.5), radius 0.3, so the disc of radius 3 round (5, 5) on the saddle. The
c top face of a block over x, y in 1 .. 9 is put on the trimmed surface: its
c nodes lie on the saddle z = xy / 20 and within the circle, those pushed
c past it held to the circle.
igesfile circle.igs
sd 1 nurbs 2 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5; 1 3 5; 1 3; 1 5 9; 1 5 9; -5 0
sf 1 1 2 3 3 2 sd 1
endpart
merge
lsdyna keyword
write
end
