c The openings of an LS-DYNA part as a new user tries them: "abort" after
c the name (no part); a name of 257 characters (the command file keeps 256
c columns of a line: no such file), at which the command file is
c suspended and the terminal goes on: a file that is not there, a
c directory, then a quoted name with a blank and an unknown part option
c (the prompt comes again and "endpart" reads the deck). The deck holds the
c one part read, its material then defined.
errmod 2
lsdyna keyword
mof out.k
readmesh lsdyna "my deck.k" abort
readmesh lsdyna
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
endpart
c not read
end
