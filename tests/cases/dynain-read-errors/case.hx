c dynain files that do not read leave the model as it was: an element of
c part id 0, at which the command file is suspended and the terminal goes
c on: a part id of eleven digits, an element on node 999 the file does not
c give, a file without "*END", a thickness card missing, a node of TC 8.
c The deck holds the one part read, with the file's identifiers.
errmod 2
dynain
mof back.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
readmesh dynain pid0.dyn endpart
c not read
end
