c two IGES node entities, the second at directory sequence number 9999999:
c the finite-element reader's table of nodes by sequence number was sized
c by the number, 80 MB for two nodes; it keeps the numbers it is given
igesfile seq.igs
readmesh iges seq.igs endpart
merge
end
