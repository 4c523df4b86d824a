c NEUTRAL files that do not read leave the model as it was, and the
c openings of a NEUTRAL part as a new user tries them: "abort", a file
c that is not there, at which the command file is suspended and the
c terminal goes on: a directory, an unknown option (the prompt comes
c again); then a node packet before the summary packet, a fourth node
c when packet 26 announces three, five announced and four given, a node
c card and an element card that do not convert, an element on node 9 of
c a file of four, a header card with a letter in its count, a file that
c ends inside an element packet. The deck holds the one part read, its
c nodes from 1.
errmod 2
abaqus
mof out.inp
readmesh neutral good.out abort
readmesh neutral nothere.out endpart
c not read
end
