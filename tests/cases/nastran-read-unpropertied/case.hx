c Twelve CBARs of a property no PBAR defines, made by replication (a
c GRID and a CBAR each copied with their ids raised by one): each bar is
c still a beam of the part, the first eleven are named by a pair of
c warning lines and the summary counts all twelve.
readmesh nastran bars.bdf endpart
end
