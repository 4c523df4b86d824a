c Temperatures and initial conditions of an NE/NASTRAN deck (node offset
c 1000): TEMPD of the global temperature 20 after the GRID cards, once
c "temp" was given, and a TEMP card of the one grid point whose temperature
c differs from it (100); TIC cards of the initial displacements and
c velocities by set and component, one card where both are given for a
c node, the translations before the rotation (component 6).
ne/nastran
mof th.bdf
offset nodes 1000 ;
temp 20
gtemp 20
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
te 1 1 1 2 2 2 20
te 1 1 1 1 1 1 100
dis 2 2 2 2 2 2 sid 2 0.5 0 0
ve 2 2 2 2 2 2 sid 2 3.0 0 0
dis 1 2 2 1 2 2 sid 1 0 5 0
dis 2 1 2 2 1 2 sid 1 0 0 7
ve 1 1 2 1 1 2 sid 1 r 0 0 2.5
endpart
merge
write
lsdyna keyword
mof th.k
write
end
