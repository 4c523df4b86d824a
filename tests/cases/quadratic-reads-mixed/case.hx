c The decks write every quadratic brick of a model with the same nodes,
c 27 in the 27-node mode, else 20: a 27-node deck read after 20-node
c bricks, which have no centre nodes to be given, is refused (the two were
c written as one kind, 20-node bricks with seven nodes 0, with NORMAL
c TERMINATION). After "quadrati", hx's 20-node keyword deck read, then its
c 27-node keyword deck refused, at which the command file is suspended and
c the terminal goes on: its 27-node NASTRAN deck refused too. The deck holds
c the two 20-node bricks.
errmod 2
lsdyna keyword
mof out.k
quadrati
readmesh lsdyna q20.k endpart
readmesh lsdyna q27.k endpart
c not read
end
