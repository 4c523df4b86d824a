c The coordinate systems of a NASTRAN deck, right after BEGIN BULK: system
c 1 of "lsys" at (10, 0, 0) with the global axes (its origin, a point on
c its z-axis and one on its x-axis), then the system of the oblique
c symmetry plane's direction as system 2 through the origin. The nodes of
c the face x = 0, constrained in system 1 in x and about z, carry CD 1 and
c PS 61 on their GRID cards, but the two on the symmetry plane, which take
c its system and PS 543, and the run says that they lose their own
c constraints to it; a node of the face x = 2 in system 9, never
c defined, carries CD 9 and PS 2, a constraint of an invalid system that
c the deck warns of as the keyword deck does. The nodes of the face y = 2 from x = 1
c on, constrained along their mesh normal, get a system each before the
c GRID cards (from 3 on: the node, a point along the normal, one along
c the global axis least along it) and carry it as CD with PS 3. The same
c mesh as a keyword deck beside it, for the readers' check.
nastran
mof sys.bdf
lsys 1 mx 10 my 0 mz 0 ;
plane 1 0 0 0 0.6 0.8 0 0.001 symm ;
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
lb 1 1 1 1 3 2 1 dx 1 rz 1 ;
lb 3 1 1 3 1 1 9 dy 1 ;
sfb 2 3 1 3 3 2 m n n
endpart
merge
write
lsdyna keyword
mof sys.k
write
end
