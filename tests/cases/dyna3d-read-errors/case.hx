c DYNA3D decks that do not read leave the model as it was (nodes,
c elements, materials, integration rules, the deck's title) after a deck
c of 20-column coordinates has been read. A negative count of nodal
c points on control card 2 (the comment card before the title is
c counted: card 3) is an illegal parameter, at which the command file is
c suspended and the terminal goes on: a nodal coordinate format of
c E15.0, a letter in a material's constant (the summary of what was
c read, then the card), a deck that ends among its nodes (the nodes read
c so far reported, then taken back), an element on node 99 of a deck of
c eight (after a beam integration rule), an element of material 2 of a
c deck of one, a deck that ends before its Rayleigh damping card, a translational
c code of 9, a beam rule of -1 points, a cross section on node 99 after
c its gravity and Brode cards (none of them written). The deck holds the one part read,
c with its title.
errmod 2
dyna3d
mof out.d3
readmesh dyna3d small20.d3 endpart
readmesh dyna3d negative.d3 endpart
c not read
end

