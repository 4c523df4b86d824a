c A quadratic shell whose side from its fourth corner to its first is drawn into one
c point: the COSIM files write it as a 6-node triangle (SHELL6), its corners and
c mid-sides as the side left them.
quadrati
cosim
mof tri
block 1 2;1 2;1;0 1;0 1;0
pb 1 1 1 1 2 1 xyz 0 0 0
endpart
merge
stp 0.0001
write
end
