c The parameters of an LS-DYNA deck in the fields the reader reads: reals
c (R) in the coordinates of nodes of free-format and fixed cards and in
c the thicknesses and angle of shells, an integer (I) in a part id, a text
c (C) that reads as a number in a coordinate, the negated form -&yneg, the
c expressions of *PARAMETER_EXPRESSION (t2 twice t1, t3 of max and sqrt),
c a value running past its ten columns to the end of its card, and xr
c given again (its first value kept, said). Refused, with the
c parameter named: a node that names a parameter the deck defines only
c after it (later.k), a real parameter of 1.5 in the part id of a shell
c (realpid.k) and a fixed card that names a parameter in a deck of none
c (noparams.k), read at the terminal after the command file is left.
errmod 2
lsdyna keyword
mof back.k
readmesh lsdyna later.k endpart
c not read
end
