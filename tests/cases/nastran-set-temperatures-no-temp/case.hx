c Nodal temperatures ("te", with and without a set id) in a model where
c "temp" has not put temperatures in use: the NASTRAN deck writes no TEMPD
c or TEMP card then (nastran-temperatures writes them once "temp" is
c given) and names those of its nodes left out, where they were lost
c without a word; NE/NASTRAN writes them (TEMP cards of set 1) either way.
nastran
mof t.bdf
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
te 1 1 1 2 2 1 sid 2 300
te 1 1 2 2 2 2 sid 5 400
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
te 1 1 1 2 2 2 350
endpart
merge
write
ne/nastr
mof ne.bdf
write
end
