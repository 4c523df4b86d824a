c LS-DYNA reads nothing of a file after its *END: of the deck it reads,
c the deck; of a file the deck includes, that file alone, the deck read on
c after the *INCLUDE that named it. k09.k holds a node and a shell after
c its *END, k11.k includes a file of nodes that holds a node after its
c *END, and then its solid. The parts are the two bricks alone, their 16
c nodes; the read names the cards it passed over after each *END, with
c their keywords and the file they end. The keyword and ABAQUS decks hold
c the bricks alone (meshio reads the ABAQUS deck: the test
c lsdyna.read-after-end-abaqus).
readmesh lsdyna k09.k endpart
readmesh lsdyna k11.k endpart
merge
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdyna keyword
mof back.k
write
abaqus
mof back.inp
write
end
