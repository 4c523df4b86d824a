c The openings of a DYNA3D part as a new user tries them: "abort" after
c the name (no part); a name of 257 characters (the command file keeps 256
c columns of a line: no such file), at which the command file is
c suspended and the terminal goes on: a file that is not there, a
c directory, then a quoted name with a blank and an unknown part option
c (the prompt comes again and "endpart" reads the deck). The deck holds the
c one part read.
errmod 2
dyna3d
mof out.d3
readmesh dyna3d "my deck.d3" abort
readmesh dyna3d
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
endpart
c not read
end
