c "help" within a coordinate transformation names the entry that gives
c its words (gct's): before one of them for that word (mx named a MARC
c value's entry, v the electrostatic potential's), alone or before the ";"
c that ends the transformation for all of them, and the ";" still ends it
c (the run ended " illegal command in coordinate transformation"); before
c another word it names that word's entry. trapt shows the transformations
c made: 3 along x, then (1, 2, 3), and lct's rotation; trprt's in the merge
c phase likewise. Outside one, help mx names the entry of mx as before.
gct 2 mx 3 help ; help v v 1 2 3 help ;
trapt 1 1 1 gct 1
trapt 1 1 1 gct 2
lct 1 help rz rz 30 help block ;
trapt 1 0 0 lct 1
help mx
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
trprt 1 help csca help mx mx 5 ;
help mx
end
