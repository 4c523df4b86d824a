c Constraint codes of a block of 2 x 2 x 2 bricks: on the face x = 0 a
c second "b" that clears dx leaves y and z fixed (code 5), on the face
c x = 2 a second "b" that fixes z adds it to x (code 6); a rotation fixed
c on the line where the face y = 0 meets x = 2 gives that line its
c rotational code; the middle layer stays free
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 1 3 3 dx 1 dy 1 dz 1 ;
b 1 1 1 1 3 3 dx 0 ;
b 3 1 1 3 3 3 dx 1 ;
b 3 1 1 3 3 3 dz 1 ;
b 3 1 1 3 1 3 ry 1 ;
endpart
merge
write
end
