c The segment of a keyword deck's 8-node shell, begun at its third corner,
c is the shell's face: the ABAQUS deck's surface names the shell's side
c (SPOS); the read matched 4-node shells alone, and the surface was not
c written.
quadratic
readmesh lsdyna s.k endpart
merge
abaqus
mof out.inp
write
end
