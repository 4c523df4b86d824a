c Bricks collapsed to every shape in either hand, read back from every deck
c that writes 8-node solids: one corner drawn onto another (an edge of no
c length: seven distinct corners, no shape but the brick's own), the top
c edge drawn down (a wedge), the top face drawn into a point (a pyramid) and
c that and a bottom edge drawn together (a tetrahedron), each collapsed
c across its k and across its i index, in each of the eight placements of
c its coordinate lists (four of them left-handed). Each deck writes every
c shape it takes the right way out (the tests read each and measure every
c solid at its Gauss points; CalculiX runs the ABAQUS deck), and leaves out
c what it takes no form of, said. MPACT is chosen before the parts, whose
c build makes the topology patches that its files and COSIM's are written of.
mpact
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pa 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 1 0
pa 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 6 7; 1 0; 0 1
pa 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 9 10; 1 0; 1 0
pa 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 13 12; 0 1; 0 1
pa 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 16 15; 0 1; 1 0
pa 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 19 18; 1 0; 0 1
pa 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 22 21; 1 0; 1 0
pa 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 24 25; 0 1; 0 1
pa 2 2 2 x 24
endpart
block 1 2; 1 2; 1 2; 27 28; 0 1; 1 0
pa 2 2 2 x 27
endpart
block 1 2; 1 2; 1 2; 30 31; 1 0; 0 1
pa 2 2 2 x 30
endpart
block 1 2; 1 2; 1 2; 33 34; 1 0; 1 0
pa 2 2 2 x 33
endpart
block 1 2; 1 2; 1 2; 37 36; 0 1; 0 1
pa 2 2 2 x 37
endpart
block 1 2; 1 2; 1 2; 40 39; 0 1; 1 0
pa 2 2 2 x 40
endpart
block 1 2; 1 2; 1 2; 43 42; 1 0; 0 1
pa 2 2 2 x 43
endpart
block 1 2; 1 2; 1 2; 46 45; 1 0; 1 0
pa 2 2 2 x 46
endpart
block 1 2; 1 2; 1 2; 48 49; 0 1; 0 1
pb 1 2 2 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 51 52; 0 1; 1 0
pb 1 2 2 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 54 55; 1 0; 0 1
pb 1 2 2 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 57 58; 1 0; 1 0
pb 1 2 2 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 61 60; 0 1; 0 1
pb 1 2 2 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 64 63; 0 1; 1 0
pb 1 2 2 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 67 66; 1 0; 0 1
pb 1 2 2 2 2 2 z 0
endpart
block 1 2; 1 2; 1 2; 70 69; 1 0; 1 0
pb 1 2 2 2 2 2 z 1
endpart
block 1 2; 1 2; 1 2; 72 73; 0 1; 0 1
pb 2 2 1 2 2 2 x 72
endpart
block 1 2; 1 2; 1 2; 75 76; 0 1; 1 0
pb 2 2 1 2 2 2 x 75
endpart
block 1 2; 1 2; 1 2; 78 79; 1 0; 0 1
pb 2 2 1 2 2 2 x 78
endpart
block 1 2; 1 2; 1 2; 81 82; 1 0; 1 0
pb 2 2 1 2 2 2 x 81
endpart
block 1 2; 1 2; 1 2; 85 84; 0 1; 0 1
pb 2 2 1 2 2 2 x 85
endpart
block 1 2; 1 2; 1 2; 88 87; 0 1; 1 0
pb 2 2 1 2 2 2 x 88
endpart
block 1 2; 1 2; 1 2; 91 90; 1 0; 0 1
pb 2 2 1 2 2 2 x 91
endpart
block 1 2; 1 2; 1 2; 94 93; 1 0; 1 0
pb 2 2 1 2 2 2 x 94
endpart
block 1 2; 1 2; 1 2; 96 97; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 96.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 99 100; 0 1; 1 0
pb 1 1 2 2 2 2 xyz 99.5 0.5 0
endpart
block 1 2; 1 2; 1 2; 102 103; 1 0; 0 1
pb 1 1 2 2 2 2 xyz 102.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 105 106; 1 0; 1 0
pb 1 1 2 2 2 2 xyz 105.5 0.5 0
endpart
block 1 2; 1 2; 1 2; 109 108; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 108.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 112 111; 0 1; 1 0
pb 1 1 2 2 2 2 xyz 111.5 0.5 0
endpart
block 1 2; 1 2; 1 2; 115 114; 1 0; 0 1
pb 1 1 2 2 2 2 xyz 114.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 118 117; 1 0; 1 0
pb 1 1 2 2 2 2 xyz 117.5 0.5 0
endpart
block 1 2; 1 2; 1 2; 120 121; 0 1; 0 1
pb 2 1 1 2 2 2 xyz 121 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 123 124; 0 1; 1 0
pb 2 1 1 2 2 2 xyz 124 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 126 127; 1 0; 0 1
pb 2 1 1 2 2 2 xyz 127 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 129 130; 1 0; 1 0
pb 2 1 1 2 2 2 xyz 130 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 133 132; 0 1; 0 1
pb 2 1 1 2 2 2 xyz 132 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 136 135; 0 1; 1 0
pb 2 1 1 2 2 2 xyz 135 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 139 138; 1 0; 0 1
pb 2 1 1 2 2 2 xyz 138 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 142 141; 1 0; 1 0
pb 2 1 1 2 2 2 xyz 141 0.5 0.5
endpart
block 1 2; 1 2; 1 2; 144 145; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 144.5 0.5 1
pb 1 2 1 2 2 1 x 144.5
endpart
block 1 2; 1 2; 1 2; 147 148; 0 1; 1 0
pb 1 1 2 2 2 2 xyz 147.5 0.5 0
pb 1 2 1 2 2 1 x 147.5
endpart
block 1 2; 1 2; 1 2; 150 151; 1 0; 0 1
pb 1 1 2 2 2 2 xyz 150.5 0.5 1
pb 1 2 1 2 2 1 x 150.5
endpart
block 1 2; 1 2; 1 2; 153 154; 1 0; 1 0
pb 1 1 2 2 2 2 xyz 153.5 0.5 0
pb 1 2 1 2 2 1 x 153.5
endpart
block 1 2; 1 2; 1 2; 157 156; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 156.5 0.5 1
pb 1 2 1 2 2 1 x 156.5
endpart
block 1 2; 1 2; 1 2; 160 159; 0 1; 1 0
pb 1 1 2 2 2 2 xyz 159.5 0.5 0
pb 1 2 1 2 2 1 x 159.5
endpart
block 1 2; 1 2; 1 2; 163 162; 1 0; 0 1
pb 1 1 2 2 2 2 xyz 162.5 0.5 1
pb 1 2 1 2 2 1 x 162.5
endpart
block 1 2; 1 2; 1 2; 166 165; 1 0; 1 0
pb 1 1 2 2 2 2 xyz 165.5 0.5 0
pb 1 2 1 2 2 1 x 165.5
endpart
block 1 2; 1 2; 1 2; 168 169; 0 1; 0 1
pb 2 1 1 2 2 2 xyz 169 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
block 1 2; 1 2; 1 2; 171 172; 0 1; 1 0
pb 2 1 1 2 2 2 xyz 172 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
block 1 2; 1 2; 1 2; 174 175; 1 0; 0 1
pb 2 1 1 2 2 2 xyz 175 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
block 1 2; 1 2; 1 2; 177 178; 1 0; 1 0
pb 2 1 1 2 2 2 xyz 178 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
block 1 2; 1 2; 1 2; 181 180; 0 1; 0 1
pb 2 1 1 2 2 2 xyz 180 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
block 1 2; 1 2; 1 2; 184 183; 0 1; 1 0
pb 2 1 1 2 2 2 xyz 183 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
block 1 2; 1 2; 1 2; 187 186; 1 0; 0 1
pb 2 1 1 2 2 2 xyz 186 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
block 1 2; 1 2; 1 2; 190 189; 1 0; 1 0
pb 2 1 1 2 2 2 xyz 189 0.5 0.5
pb 1 2 1 1 2 2 z 0.5
endpart
merge
stp 0.0001
abaqus
mof a.inp
write
nastran
mof n.bdf
write
ne/nastr
mof ne.bdf
write
lsdyna keyword
mof k.k
write
dynain
mof dyn.k
write
dyna3d
mof d3.d3
write
lsdyna fixed
mof ls.ls
write
nike3d
mof nk.nk
write
onike3d
mof onk.nk
write
enike3d
mof enk.nk
write
lsnike3d
mof lsnk.nk
write
topaz3d
mof tp.tp
write
es3d
mof es.tp
write
otopaz3d
mof otp.tp
write
topaz3d2
mof tp2.tp
write
ale3d
mof ale.ale
write
sami
mof sami.h5
write
exodusii
mof e.exo
write
ansys
mof an.ans
write
marc
mof m.dat
write
neutral
mof p.neu
write
universa
mof u.unv
write
starcd
mof star
write
kiva
mof kv
write
gila
mof g.gila
write
mpacta
mof mpa
write
mpact
mof mp
write
cosim
mof co
write
fidap
mof f.fdneut
write
end
