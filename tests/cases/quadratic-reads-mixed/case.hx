c The decks write every quadratic brick of a model with the same nodes,
c 27 in the 27-node mode, else 20: a read that would put 20- and 27-node
c bricks in one model is refused (they were written as one kind, 20-node
c bricks with seven nodes 0, with NORMAL TERMINATION). hx's 20-node
c keyword deck in the 27-node mode ("triquadr"), at which the command file
c is suspended and the terminal goes on; then, after "quadrati", the same
c deck read, and its 27-node keyword and NASTRAN decks beside it refused.
c The deck holds the two 20-node bricks.
errmod 2
lsdyna keyword
mof out.k
triquadr
readmesh lsdyna q20.k endpart
c not read
end
