c Solids read inside out and written turned: a NASTRAN pyramid whose base
c runs clockwise seen from its apex, a wedge given in the left-handed
c order and a brick given top face first, and an LS-DYNA deck's pyramid
c of the same sense. Every deck that keeps
c a pyramid as an 8-node brick writes it base first, right-handed, apex
c in the last four places (still said to be degenerate, as those decks'
c forms of a brick name none of five corners): the keyword and dynain
c decks, the fixed-format LS-DYNA, DYNA3D and NIKE3D decks, ALE3D, GILA
c and SAP2000; GEMINI, which has no form of its own, turns every solid
c over where it is inside out. The keyword deck is read by the
c transition checker: every corner's Jacobian positive, the volume 13/6;
c the dynain deck likewise.
readmesh nastran shapes.bdf endpart
readmesh lsdyna pyr.k endpart
merge
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdyna keyword
mof out.k
write
dynain
mof out.dynain
write
lsdyna fixed
mof fixed.dyn
write
dyna3d
mof out.d3
write
nike3d
mof out.nike
write
ale3d
mof out.ale
write
gila
mof out.gila
write
gemini
mof out.gem
write
sap2000
write
end
