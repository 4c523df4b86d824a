c The nodal conditions that neither the DYNA3D deck nor the fixed-format
c LS-DYNA deck has a card for, one or a few of each kind, written as both
c decks: in the part phase "fa", "hfl", "nmt", "sc" (which the LS-DYNA
c deck writes as its ALE smoothing constraints), "kiva3bc fv", the
c shell-to-solid ties of "shtoso" (their nodes and fibres), one side of a
c periodic interface ("bb periodf"), the cohesive marks of "chz", an SPH
c particle ("sparticl"), a discrete sphere ("demicle") and the
c construction stages of an "lsdymats" material; at the merge "mp", "v",
c "dis", "ve" and "dis" with "r", "b" with "sid", "deform" and "cfxsd"
c ("mp" given node 2 twice, the second replacing the first).
c Each deck counts each kind it leaves out in a warning that names it by
c its command words, and holds nothing of them: no load, motion, initial
c velocity, constraint or temperature card (the test
c D3deck.NodalConditionsWithoutACardOfTheCase reads both decks).
dyna3d
mof nc.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 2 1 shell e 2.1e11 pr 0.3 rho 7800 shth 0.1 ;
dynamats 3 1 beam elfom bs e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct e 2.1e11 pr 0.3 rho 7800 stagremo 0.5 1.5 3 staggrav 2 4 9.81 5 1 6 stagstif 7 1 2 ;
block 1 2 3;1 2;1 2 3;0 1 2;0 1;0 1 2
fa 1 1 1 1 1 1 0.1 0.2 0.3
hfl 3 1 3 3 1 3 heat 2.0
nmt 3 2 3 3 2 3 2
sc 1 1 1 3 2 3 i
kiva3bc 1 1 1 2 2 2 fv 3
shtoso 1 1 2 2 1 2 1 k 1 1
bb 1 1 1 3 1 3 1 periodf ;
endpart
block 1 2;1 2;1;0 1;-1 0;0.5
mate 2
shtoso 1 2 1 2 2 1 1 edge
chz 1 1 1 2 2 1 2
endpart
sparticl
block 1 2;1 2;1 2;5 6;0 1;0 1
mate 4
endpart
demicle
block 1 2;1 2;1 2;8 9;0 1;0 1
mate 4
endpart
merge
bm n1 1 n2 3 nbms 2 mate 3 ;
mp n 2 5.0
mp n 2 6.0
v n 3 7.0
dis n 4 0.1 0 0
ve n 5 r 1 0 0
dis n 6 r 0 1 0
b n 7 sid 3 dx 1 ;
deform beam 1 7 0.25
eset top = lb 2 ;
cfxsd top Duct
write
lsdyna fixed
mof nc.dyn
write
end
