c Hexmaker example: control-phase commands.
c The output code and the name of its deck, the default material of new
c parts, the global node transform, a parameter and the merge tolerances;
c then the merge phase, and the end of the run without writing a deck.
lsdyna keyword
mof example.k
mate 2
csca 1.0 ; xoff 0.0 ; zoff 0.0
para width 10.0 height 2.5 ;
ztol 1e-8
ptol 1 1e-4
pwd
merge
end
