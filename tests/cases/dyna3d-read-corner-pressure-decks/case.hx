c A DYNA3D deck's brick, wedge and tetrahedron (bricks of repeated nodes),
c each face pressure of its own value at each corner (the brick's bottom,
c the wedge's quadrilateral and its triangle, two triangles of the
c tetrahedron). The ANSYS deck writes each SFE's four values at the face's
c nodes in the order of its element's face table (face 1 of the brick J-I-L-K:
c 2.222222 at node 5, 1.111111 at node 1, 4.444444 at node 3, 3.333333 at
c node 7), a triangle's third node twice; the NASTRAN and NE/NASTRAN decks
c (PLOAD4 on a solid's face, PLOAD), the keyword deck (*LOAD_SEGMENT), the
c ENIKE3D and the ALE3D deck write the mean of each face's corners and say
c so.
readmesh dyna3d d01.d3 endpart
merge
ansys
mof d.ans
write
nastran
mof d.bdf
write
ne/nastran
mof d.dat
write
lsdyna keyword
mof d.k
write
enike3d
mof d.enk
write
ale3d
mof d.ale
write
end
