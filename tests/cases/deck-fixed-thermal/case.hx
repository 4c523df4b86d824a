c The thermal groups of the fixed-format LS-DYNA deck for a thermal
c analysis ("ianprc 1", control cards #27 to #30): two blocks merged, the
c first at 20 (also its option II temperatures) and the second at 30, the
c node at the origin given 100 (initial temperatures, each deck node
c once); heat generations in the first block's two bricks; boundary
c temperatures on curves 2 and 1 (curve 1 written first, node 2 given
c again replacing its first); a flux face under the first block, a
c convection face on top of it and a radiation face at x = 0, each corner
c list from its smallest node round the outward normal. Card #27
c announces 16 initial temperatures, 2 heat generations, 3 boundary
c temperatures and 2, 2 and 1 faces.
lsdyna fixed
mof therm.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
lcd 2 0 0 1 1 ;
lsdyopts
ianprc 1
block 1 2 3;1 2;1 2;0 1 2;0 1;0 1
temp 20
fl 1 1 1 3 2 1 1 2.0
cv 1 1 2 3 2 2 2 10.0 1 300.0 1.0
rb 1 1 1 1 2 2 2 0.5 0 300.0
vhg 1 1 1 3 2 2 1 1.5
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
temp 30
endpart
merge
stp 1e-6
tm n 1 100
ft n 2 2 1.5
ft n 3 1 3.0
ft n 2 2 1.0
ft n 5 1 2.0
write
end
