c The set listings, descriptions and deletion on two blocks of 2 x 2 x 2
c bricks merged along their common face (nodes 1 to 45): no set of any
c kind at first; node sets counted by their distinct nodes in the merge
c phase (a set with repeats after "U" and "+"; the nodes of both blocks'
c bricks, the merged rows once), an element set and a face set with a line
c for each kind they hold, empty sets (the second sets of "s" named
c wrongly, warned of), descriptions (the later one kept, leading blanks
c dropped); the sets deleted by kind and name are listed no more, nor is
c one deleted by "delnset", and a name that names no set is passed over; a
c set made again under a deleted name takes its old description. A kind of
c set that does not exist is an input error.
lsdyna keyword
mof sets.k
nsetinfo
esetinfo
fsetinfo
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 2 3 4
endpart
merge
stp 1e-6
nset top = offset 10 l 1 : 4 ;
nset rep = l 1 2 3 ;
nset rep U l 2 4 ;
nset rep + l 2 3 ;
nset mat = mt 1
nset empty = s nosuch
nsetc rep nodes 1 to 4, with 2 and 3 twice
nsetc empty first empty
nsetinfo
eset bricks = lb 1 : 3 ;
eset none = s missing
esetc bricks Three Bricks
esetc bricks three bricks of the corner
esetinfo
fset f = lb1 2 : 4 ; ;
fset e = s nothing
fsetc f   the bottom faces
fsetinfo
delset node empty
delset face e
delset element none
delnset nosuch
delnset top
nsetinfo
esetinfo
fsetinfo
nset empty = l 5 ;
nsetinfo
write
delset edge
end
