c A block of unit size ten million units from the origin: the ABAQUS deck's
c seven significant figures move its nodes by up to half a unit, half its
c edges, and the run says so and names the command that gives more; with
c nine figures the same block is written as it is, and nothing is said.
c The NASTRAN GRID* fields keep whole units at ten million (their figures
c vary with the value): that deck's run says so too.
abaqus
block 1 3; 1 2; 1 2; 1e7 10000001; 0 1; 0 1
endpart
merge
mof seven.inp
write
ndigits 9
mof nine.inp
write
nastran
mof far.bdf
write
end
