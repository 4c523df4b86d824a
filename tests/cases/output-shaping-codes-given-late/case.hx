c The codes for which the part build shapes the parts, given after them:
c COSIM and MPACT find no topology patches of the parts' faces (the build
c records them only while a triquadratic code is chosen), MPACTA beams
c numbered by section where it groups them by line, and ICFEP, which makes
c the parts quadratic, linear ones. Each write says why and writes no file.
c A code chosen before the next part does not mend the parts built
c without it.
block 1 3;1 2;1 2;0 2;0 1;0 1
ibm 1 1 1 2 1 1 1 1 2 none 5
endpart
merge
cosim
mof out
write
mpact
write
mpacta
write
icfep
write
control
cosim
block 1 2;1 2;1 2;3 4;0 1;0 1
endpart
merge
write
end
