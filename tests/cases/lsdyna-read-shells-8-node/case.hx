c The shells of 8 nodes of an LS-DYNA deck (N5-N8 the mid-sides of their
c edges 1-2, 2-3, 3-4, 4-1; they were read as 4-node shells, their
c mid-side nodes held by none), one of the THICKNESS option, whose
c mid-side thicknesses take a card of their own (named as not kept),
c beside a 6-node triangle (N1 N2 N3 N3 N5 N6 N7 N7) and a 4-node shell:
c the ABAQUS deck's S8R and STRI65 shells, read by the quad checker. Then
c a shell that gives two of its four mid-sides, refused.
readmesh lsdyna kshell8.k endpart
readmesh lsdyna thick8.k endpart
merge
abaqus
mof shells.inp
write
readmesh lsdyna part8.k endpart
end
