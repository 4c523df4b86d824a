c Reads that fail leave the model as it was: after a block of material 1
c (made by a command), a deck whose second shell card does not convert
c (its message, the summary of what it read, the part withdrawn), at which
c the command file is suspended; then
c at the terminal a shell that names a node the deck does not define, and
c a free-format card with two commas in a row. The deck read last gets the
c numbers after the block's: nodes 9 to 12, shell 1, material 2, which is
c then defined.
errmod 2
lsdyna keyword
mof out.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1 0 1 0 1
endpart
readmesh lsdyna badcard.k endpart
c not read
end
