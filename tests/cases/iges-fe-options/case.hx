c The part options of the IGES finite-element reader as a new user tries
c them: "abort", then an unknown
c option, at which the command file is suspended and the terminal goes on
c ("endpart" reads the part): a material number below 0 in "mt" (the
c option prompt comes back) and "mate 0" (the nodes alone); "ndcons" with
c 0, 7 and 6000, a point mass below 0, "rigid" with neither "on" nor
c "off", "cond off" and "mt beams 3" ended by "endpart" (the beam of
c material 3, the rest of material 1); "ndcons" of 0 alone and of no
c number (nodal loads skipped); a valid "ndcons" then "abort"; "maplabel"
c of one label given twice and the shells skipped; the file named by
c another path (its base name is taken, with a warning); a file no
c "igesfile" has loaded under that name, or its base name, named as that; of two files of one base name in two folders, the
c one named (two nodes, not eight), with a warning that names the other.
errmod 2
abaqus
mof out.inp
igesfile fe1.igs
readmesh iges fe1.igs abort
readmesh iges fe1.igs bogus
endpart
c not read
end
