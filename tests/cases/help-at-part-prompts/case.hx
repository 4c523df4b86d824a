c "help WORD" at every prompt of a part names WORD's entry and runs
c nothing, as at " control>" and " merge>": at " block>" (where help is
c also the part's picture word), " cylinder>", a plate's " block>", a
c disk's " cylinder>", " lattice>" and " beam option:". WORD ran there:
c "help endpart" ended the part, "help abaqmats" and "help trbb" ended the
c run with an error. "help" alone names the entry of help. In a list of
c transformations (gct, lct, a surface's, after a curd segment's ";")
c "help WORD" is no word of the list, which reads on: it ended the run
c " illegal command in coordinate transformation"; trapt shows the
c transformations made.
block 1 3;1 3;1 3;0 1;0 1;0 1
help endpart
help trbb
help abaqmats
help
gct 2 help mx mx 3 ; mx 3 help rz rz 90 ;
lct 1 help lct my 2 ;
trapt 1 1 1 gct 1
trapt 1 1 1 gct 2
trapt 1 1 1 lct 1
sd 1 xyplan help rx rx 30 ;
curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 ; help curd ;
endpart
cylinder 1 3;1 3;1 3;1 2;0 90;0 1
help endpart
endpart
plate 1 3;1 3;0 1;0 1;
help endpart
help
endpart
disk 1 3;1 3;1 2;0 90;
help endpart
endpart
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ;;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0
help endpart
? tape
endpart
beam
help endpart
help bm
endpart
merge
help endpart
end
