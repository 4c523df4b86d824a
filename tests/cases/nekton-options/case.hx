c The NEKTON options at the control prompt: "nekopts" chooses NEKTON 3-D,
c a switch word asks a logical answer (t, true, f, false), a value word a
c number, the parameter words p06 to p115 (there is no p52); a logical
c answer of another word is an error that ends the run
nekopts
ifheat t
iftran true
ifflow f
ifstrs false
aneden 1.2
anenst 200
anegri 0.1
p06 3
p100 4.5
anenlz 8
ifaxis yes
anevis 2
end
