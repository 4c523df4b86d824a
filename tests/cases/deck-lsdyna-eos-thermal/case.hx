c An equation of state and a thermal material for a material: the deck
c writes the Gruneisen cards under the part's EOS id, with a warning that
c an elastic material takes no EOS, and the thermal material as its type
c (the writer warns that an elastic material has no thermal part)
lsdyna keyword
mof eos.k
lsdymats 1 1 struct e 2.1e5 pr 0.3 ;
lsdyeos 1 4 rho 7.8e-9 ;
lsdythmt 1 1 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
write
end
