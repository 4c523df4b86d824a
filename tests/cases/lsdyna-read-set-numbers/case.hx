c The element sets of an LS-DYNA deck keep their numbers in the keyword
c deck written back (shell sets 13 and 1, solid set 1), where a card of
c the deck names them by number; they were renumbered 1 and 2.
lsdyna keyword
mof out.k
readmesh lsdyna kw-set-numbers.k endpart
merge
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
write
end
