c The elements the ICFEP deck refuses are errors of the run: a 20-node
c brick with one corner drawn onto another (an edge of no length, no shape
c but the brick's own) and an 8-node shell whose far edge is drawn onto its
c near one beside a sound brick. Each refusal is an error line, counted
c among the errors at the end (the run ends in ERROR TERMINATION), the
c collapsed shell left out with the nodes no other element holds.
icfep
mof out
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
block 1 2;1 2;1 2;3 4;0 1;0 1
pa 2 2 2 z 0
endpart
block 1 2;1 2;1;6 7;0 1;0
pb 1 2 1 2 2 1 y 0
endpart
merge
stp 0.0001
write
end
