c a grid and an "=n" of 99999998 copies whose ids and x grow by 1: a
c hundred million distinct grids from three lines, bounded by nothing, took
c 5.7 GB in 17 s before "Out of memory"; the copies must fit in the room
c of the work space, and the run ends with its report of the words asked
readmesh nastran row.bdf endpart
end
