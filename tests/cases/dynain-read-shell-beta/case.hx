c hx's own dynain deck of a CQUAD4 of THETA 30 read by "readmesh nastran"
c (beta.dyn, *ELEMENT_SHELL_BETA) read back: its shell keeps its angle in
c the keyword and dynain decks (it came back no shell at all). A dynain
c file of a part, its section and material, a shell of
c *ELEMENT_SHELL_THICKNESS, one of *ELEMENT_SHELL_OFFSET, its initial
c stresses and two constrained nodes (others.dyn): what the reader does
c not take is named, each keyword with its cards.
readmesh dynain beta.dyn endpart
readmesh dynain others.dyn endpart
merge
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
mof b.k
write
dynain
mof b.dyn
write
end
