c An equation of state and a thermal material for a material: their
c readers take only the common keywords (density here) to ";"; the deck
c writes the Gruneisen cards (their words unset: zeros) under the part's
c EOS id, with a warning that an elastic material takes no EOS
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
