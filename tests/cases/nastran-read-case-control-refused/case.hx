c Case-control lines the NASTRAN reader cannot read refuse the deck, said
c with the file, the line (in an included file, its own line there) and
c the line itself, and leave the model as it was: a THRU with no id after
c it (the command file is suspended at its error, the terminal goes on), a
c run that runs down, a word that is no id, a SET ending with a comma that
c no line continues, a SUBCASE and a LOAD of no number, an id below 1 in a
c file an INCLUDE names. The deck that reads is the one part, its node set
c 6 that of SET 6 (a run to the largest id with the rest of it taken out:
c grid 1), the load set of the largest number beyond the load curves the
c model holds and its set of real numbers named as not read.
errmod 2
nastran
mof out.nas
readmesh nastran thru.bdf endpart
c not read
end
