c A block of unit size ten million million units from the origin, its
c nodes half a unit apart: every deck that writes its coordinates in fixed
c figures or columns rounds them to whole units there (the fourteen
c figures of the DYNA3D and NIKE3D node cards, the 20 columns of the fixed
c LS-DYNA deck, the 4-byte reals of binary STL and fewer in the others),
c and each run says so in the words of its deck; the decks of the ndigits
c setting name it. COSIM is chosen before the part, whose build makes the
c topology patches its files are written of. The ICFEP deck takes quadratic
c elements alone: of this block it is no deck.
cosim
block 1 3; 1 2; 1 2; 1e13 10000000000001; 0 1; 0 1
endpart
merge
lsdyna fixed
mof fixed.k
write
dyna3d
mof d3.d
write
nike3d
mof nike.n
write
topaz3d
mof topaz.t
write
ansys
mof ans.inp
write
marc
mof marc.dat
write
ne/nastr
mof nen.bdf
write
neutral
mof neut.out
write
fluent
mof flu.msh
write
universa
mof u.unv
write
dynain
mof dynain.k
write
ale3d
mof ale.d
write
poly3d
mof poly.d
write
gemini
mof gem.d
write
fidap
mof fidap.d
write
cf3d
mof cf3d.d
write
gila
mof gila.d
write
cfx5
mof cfx5.d
write
nekton3d
mof nek.rea
write
viewpoin
mof vp.d
write
cosim
mof cosim.d
write
stl 2
mof bin
write
stl 3
mof text
write
end
