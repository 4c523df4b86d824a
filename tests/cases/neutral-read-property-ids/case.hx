c The property ids of a PATRAN neutral file are its elements' materials
c (all of them were material 1 but for -2 and below): PIDs 1 to 4 of
c neutral-pids.neu's bricks, wedge, tetrahedron and triangle materials 1 to
c 4, the ABAQUS deck's sets PM1 to PM4 and SS1M4. A file of the ids 3, -3
c (hx's own NEUTRAL files write material 3 so) and 0, after it: its
c materials follow the first file's offset, 3 for both 3 and -3, which the
c run says, and 1 for 0.
readmesh neutral neutral-pids.neu endpart
readmesh neutral signs.neu endpart
merge
abaqus
mof pids.inp
write
end
