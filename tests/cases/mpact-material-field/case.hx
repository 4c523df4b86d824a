c The group materials of the MPACT data file held to the six columns of
c their field, which holds the material less one: an aquad region of
c material 1000000 (a face group of material field 999999, the widest)
c written; then a beam part of material 1000002 beside it, its line
c group's record refused, naming the number, its field and its record,
c and no file written.
mpact
mof wide
sd 1 plan 0 0 0 0 0 1
aquad 1 1000000 1 1 1 1 4
0
0 0 0
2 0 0
2 2 0
0 2 0
merge
write
control
beam
rt 0 0 1 ;
rt 1 0 1 ;
rt 0 1 1 ;
bm 1 2 1 1000002 1 3
endpart
merge
mof past
write
end
