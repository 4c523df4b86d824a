c The solid check after every writer judges the ten-node tetrahedra and
c the 15-node wedges a deck holds (collapsed 20-node bricks of the model)
c by their own shape functions, as it judges the 20- and 27-node bricks: a
c tetrahedron and a wedge whose mid-side node of edge 1-2 lies at 0.9 of
c the edge are folded at corner 2, and the ABAQUS and keyword decks say
c so (unsaid before); the sound tetrahedron beside them is not counted.
readmesh lsdyna folded.k endpart
merge
abaqus
mof out.inp
write
lsdyna keyword
mof out.k
write
end
