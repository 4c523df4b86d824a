c "spinfo" empty, then one property of each kind, modifiers before a kind,
c an undefined force scale curve warned of and kept
spinfo
lcd 3 0 0 1 1 ;
spd 1 le 250
spd 2 lv 3.5
spd 3 iep 100 10 2
spd 4 ne 3
spd 5 nesf 3 7
spd 6 nv 0
spd 7 gn 3 3 0.5 1 2
spd 8 dhpt 5 0.25
spd 9 mv 1 2 3 4 5 1
spd 10 itc 3 7.5 1
spd 11 se 1 2 3
spd 12 dmf 2 cl 0.1 mus 1 2 3 4 5 6 7 8 9 10
spinfo
end
