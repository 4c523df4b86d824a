c A DYNA3D deck of the small format with three sliding interfaces (a
c SAND interface of type 11 with a slave segment, its list of one slave
c material and a master segment; a type 8 of one slave node with its four
c values; a type 9 of one slave segment with its two failure values), a
c tie-breaking shell slideline, a tied node set with failure of 13 nodes
c (12 on its first node card, one on the next), a shell-solid interface
c (read, none of them kept, and named as not read) and a
c one-dimensional slideline of a slave and a master node: the interfaces
c are 1 to 4, the slideline last.
c Before it, a deck whose master segment names node 99 fails and takes
c back its interfaces and lists. The terminal reads the good deck,
c merges and writes.
errmod 2
dyna3d
mof out.d3
readmesh dyna3d badnode.d3 endpart
c suspended here: the terminal goes on
end
