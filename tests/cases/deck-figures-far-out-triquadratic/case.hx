c The quadratic elements of every order through the decks that hold them,
c each with the rounding of its own figures (the 27-node bricks and 9-node
c shells: deck-figures-far-out-triquadratic). COSIM is chosen before the
c parts, whose build makes the topology patches its files are written of,
c and makes them of 27-node bricks and 9-node shells.
c A block of two 27-node bricks and a sheet of two 9-node shells, each of
c unit size ten million million units from the origin, their nodes half a
c unit apart, and two 3-node beams along an edge of the block: as for the
c 20-node bricks and 8-node shells, and the centres too, which end sides
c along x of their faces and of the brick (all 45 of the block's nodes,
c all 15 of the sheet's), where the deck holds them: the decks that write
c the bricks and shells in their lower forms (ANSYS, MARC, NE/NASTRAN,
c NEUTRAL, ICFEP), their centres left out, count as for those; NASTRAN
c writes the bricks whole and the shells as 8-node ones.
cosim
triquadr
block 1 3; 1 2; 1 2; 1e13 10000000000001; 0 1; 0 1
ibm 1 1 1 2 1 1 1 1 2 none 1
endpart
block 1 3; 1 2; 1; 1e13 10000000000001; 3 4; 0
endpart
merge
abaqus
mof a.inp
write
ansys
mof ans.inp
write
marc
mof marc.dat
write
nastran
mof nas.bdf
write
ne/nastr
mof nen.bdf
write
neutral
mof neut.out
write
icfep
mof icfep.d
write
nike3d
mof nike.n
write
nek5000
mof nek.rea
write
viewpoin
mof vp.d
write
stl 2
mof bin
write
stl 3
mof text
write
cosim
mof cosim
write
end
