c The copies of an "=n" replication come from a few bytes, and must fit in
c the room the work space holds (len=, here 1 megabyte): a row of 1000
c grids copied from one reads; one of 99999 copies, some 1.4 million words,
c ends the run with the work space's report of the words it asks for (100
c million such grids took 5.7 GB before "Out of memory" named nothing).
readmesh nastran few.bdf endpart
readmesh nastran many.bdf endpart
merge
end
