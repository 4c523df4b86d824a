c The two blocks of tascflow-two-blocks with "tascint off": the interface's
c two sides are written as the regions INTERFACE1_A and INTERFACE1_B, on
c each block's face at x = 2, and the GRD file has no interface section.
tascflow
tascint off
mof two
block 1 3;1 3;1 3;0 2;0 2;0 2
bb 2 1 1 2 2 2 1 ;
namreg 1 1 1 1 2 2 inflow
endpart
block 1 3;1 3;1 3;2 4;0 2;0 2
bb 1 1 1 1 2 2 1 ;
namreg 2 1 1 2 2 2 outflow
endpart
merge
write
exodusii
mof two.exo
write
end
