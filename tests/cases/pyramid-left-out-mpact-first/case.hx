c A brick beside one whose top face is drawn into a point (a pyramid),
c MPACT chosen before the parts, whose build makes the topology patches of
c their faces: the ABAQUS and NE/NASTRAN decks, which take no pyramid,
c leave it out with the nodes that no other element holds, which the
c patches (written by MPACT alone, and only with their elements) do not
c hold; the test reads the ABAQUS deck: the brick's 8 nodes alone.
mpact
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
block 1 2;1 2;1 2;3 4;0 1;0 1
pb 1 1 2 2 2 2 xyz 3.5 0.5 1
endpart
merge
stp 0.0001
abaqus
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
mof a.inp
write
ne/nastr
mof ne.bdf
write
end
