c an "=n" replication of two billion copies of a grid from a line of a few
c bytes: the parser made every copy and took more than 6 GB
readmesh nastran big.bdf endpart
end
