c Two DYNA3D decks of the small format read as parts after a material
c made by a command. The first, of two copies (a level of the identity and
c a move by 3 in x): four materials (a solid, a resultant beam, a shell, a
c thick shell, with their section cards), a beam integration rule and two
c shell rules (one equally spaced, without point cards), twenty nodes of
c 10-column coordinates with their codes, a hexahedron, a tetrahedron and
c a wedge in the collapsed forms of a brick (nodes 4 to 8 one node; 5 and
c 6 one, 7 and 8 another), a beam with its section values, a shell with
c its thicknesses, a thick shell and an interface save segment; each copy takes materials and rules of its own after those
c before it. The second deck has 20-column coordinates ("e20.0").
dyna3d
mof out.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
gct 1 mx 3 ;
lev 1 grep 0 1 ; ;
pslv 1
readmesh dyna3d small10.d3 endpart
pplv
readmesh dyna3d small20.d3 endpart
merge
write
end
