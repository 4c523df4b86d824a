c Temperatures and initial conditions of a NASTRAN deck: TEMPD of the
c global temperature in each set (once "temp" was given), then the TEMP cards of sets 2
c and 5, three pairs to a card, a node given twice in one set written once
c with its later value (320, then 335); TIC cards of the initial displacements and
c velocities by set and component, one card where both are given for a
c node, the translations of both sets before the rotations, a condition
c without "sid" under the first SID no set takes (3: a TIC card's SID is
c positive), the node numbers with the offset 1000. The case control's
c IC= selects set 1, its TEMP(LOAD)= set 2, and the run names the others.
nastran
mof th.bdf
offset nodes 1000 ;
temp 20
gtemp 15
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
te 1 1 1 1 2 1 sid 2 300
te 2 1 1 2 2 1 sid 2 320
te 2 2 1 2 2 1 sid 2 335
te 1 1 2 1 1 2 sid 5 400
te 2 1 2 2 1 2 sid 5 410
dis 2 2 2 2 2 2 sid 2 0.5 0 0
ve 2 2 2 2 2 2 sid 2 3.0 0 0
dis 1 2 2 1 2 2 sid 1 0 5 0
dis 2 1 2 2 1 2 sid 1 0 0 7
ve 1 1 2 1 1 2 sid 1 r 0 0 2.5
ve 1 1 1 1 1 1 1 0 0
endpart
merge
write
end
