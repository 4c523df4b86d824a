c A volume heat generation ("vhg") on a flat part of 4 x 2 shells built
c as an AUTODYN task block: no error, and the generation of each shell is
c that of the first "vhg" whose region holds the shell's index block, 1.5
c for the cells of i 1 to 3 and 2.5 for the others, as a block part of
c any other code gives it. The AUTODYN file carries no heat generation;
c the ANSYS deck written from the same merge does, one BFE card a shell
c (the AUTODYN file is read back by its layout in the test
c autodyn.shells-heat-layout).
ansys
ansymats 1 stif63 ex 2e11 ; ;
autodyn
mof grid.dat
block 1 2 3 4 5;1 2 3;1;0 1 2 3 4;0 1 2;0;
vhg 1 1 1 3 3 1 0 1.5
vhg 1 1 1 5 3 1 0 2.5
endpart
merge
write
ansys
mof heat.ans
write
end
