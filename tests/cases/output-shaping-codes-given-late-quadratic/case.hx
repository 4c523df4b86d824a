c A quadratic part built while no code was chosen has 20-node bricks: the
c triquadratic codes, which have the build make their quadratic parts of
c 27-node bricks, given after it, say so and write no file. ICFEP, which
c makes the parts quadratic, takes it: its deck is written.
quadrati
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
mof out
cosim
write
mpact
write
mpacta
write
icfep
write
end
