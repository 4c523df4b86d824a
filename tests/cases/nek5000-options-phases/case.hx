c The NEKTON options of a NEK5000 deck where the reference gives them: at
c " control>" after nekopts, before the parts, with nek5000 before them
c (p50) or after; at " merge>" after nek5000 only once nekmats has made
c them commands (p51): the deck holds both. nekopts given there after
c nek5000 is "not a recognized command" and ends the run. The ABAQUS deck
c of the same brick (a quadratic one: the NEK5000 deck holds 20-node
c bricks) is written for the test that reads the deck back.
quadratic
nek5000
nekopts
p50 2
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
nekmats
p51 3
mof options.nek
write
abaqus
mof brick.inp
write
nek5000
nekopts
p53 4
write
end
