c Materials of element lines that the GEMINI file's material count need
c not hold, held to the five columns of their fields: a beam part and an
c aquad region of material 99999, the widest, written; then a beam part of
c material 100001, past the numbers the material records hold, its beam
c line's material refused, and a region of material 100002 beside it, its
c shell line's refused: each deck refused, naming the number, its field
c and its card, and not written.
gemini
mof wide.gem
beam
rt 0 0 0 ;
rt 1 0 0 ;
rt 0 1 0 ;
bm 1 2 1 99999 1 3
endpart
sd 1 plan 0 0 1 0 0 1
aquad 1 99999 1 1 2 1 4
0
0 0 1
2 0 1
2 2 1
0 2 1
merge
write
control
beam
rt 0 0 3 ;
rt 1 0 3 ;
rt 0 1 3 ;
bm 1 2 1 100001 1 3
endpart
merge
mof beam.gem
write
control
aquad 1 100002 4 1 2 1 4
0
3 0 1
5 0 1
5 2 1
3 2 1
merge
mof shell.gem
write
end
