c a quadrilateral region of material 999999, past the material table, written as a NEUTRAL file: hx's own reader reads it back
sd 1 plan 0 0 2 0 0 1
aquad 1 999999 0 0 1 1 4
0
0 0 2
1 0 2
1 1 2
0 1 2
merge
neutral
write
end
