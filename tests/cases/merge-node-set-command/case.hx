c "nset" at the merge prompt on a block of 2 x 2 x 2 bricks, each set
c written to the deck in its order (each node once): a list set up by "=",
c then "U" (nodes not yet in it), "+" and "-"; a range downwards, and the
c same with an offset of 20; a node typed twice entered once; "+" keeps
c repeats, which "rvnset" then shows: a set appended to itself, less its
c first two members, begins with its third; the union with a material
c (each node once); the nodes near the plane z = 0 (nodes 1, 3, 5, 7, 13,
c 15, 19, 21, 25) and near a 3D curve along the x axis (1, 5, 19); the
c nodes constrained in z ("b") and those with a force of any load curve
c ("fc" 0, the top); the intersection of the plane's nodes with a list, in
c the set's order; a set less another (1) and within another (3, 4), in
c its order; the nodes of the x axis typed out of order, then put in
c the curve's order by "crvnset" (1, 5, 19). A selection word that is none
c of the selections is an input error.
lsdyna keyword
mof nset.k
sd 1 plan 0 0 0 0 0 1
curd 1
lp3 0 0 0 2 0 0 ; ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 ;
fc 1 1 3 3 3 3 1 5.0 0 0 1
endpart
merge
nset edit = l 1 2 3 ;
nset edit u l 2 4 ;
nset edit + l 2 ;
nset edit - l 2 ;
nset down = l 5 : 3 ;
nset offs = offset 20 l 5 : 3 ;
nset once = l 1 1 ;
nset twice = s edit
nset twice + s twice
rvnset twice 1 2
nset rep = l 1 2 3 ;
nset rep + l 1 ;
rvnset rep 1 1
nset mat u mt 1
nset plane = surf 1 0.01
nset line = crv 1 0.01
nset fixed = load b dz 1 ;
nset forced = load fc 0
nset both = s plane
nset both ^ l 9 : 5 ;
nset less = s edit
nset less - s down
nset over = s edit
nset over ^ s down
nset along = l 19 1 5 ;
crvnset along 1 3 1
write
nset bad = q
end
