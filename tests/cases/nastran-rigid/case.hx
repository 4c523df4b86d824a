c Rigid elements of a NASTRAN deck, the elements of "rbe": an RBE2 of one
c independent node in x and y and three dependent nodes, an RROD between
c two nodes, the second the one nearest a point. Their numbers follow the
c elements', without the element offset. An RROD given three translations
c keeps one, the lowest of its first end, and says the others are ignored.
nastran
mof rig.bdf
offset bricks 1000 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
rbe 1 rbe2 node 1 mdx mdy ; node 2 node 3 node 4 ;
rbe 2 rrod node 5 mdx ; rt 1.1 1 1 ;
rbe 3 rrod node 1 mdx mdy ; node 2 mdz ;
write
end
