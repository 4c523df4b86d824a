c A block of two 20-node bricks and a sheet of two 8-node shells, each of
c unit size ten million million units from the origin, their nodes half a
c unit apart, and two 3-node beams along an edge of the block: every deck
c that holds quadratic elements rounds their x coordinates to whole units
c there, and each run says so in the words of its deck: the nodes that end
c a side (half an edge) of a brick, a shell or a beam along x, 20 of the
c block's 32 and 10 of the sheet's 13, and the shells' six corners, the
c sheet rounded to a line. NIKE3D takes the bricks and not the shells, nor
c does NEK5000; MARC, NE/NASTRAN, NEUTRAL, NIKE3D and ICFEP leave the
c 3-node beams out, and NASTRAN those of no section (the beams' nodes are
c the block's).
quadrati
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
end
