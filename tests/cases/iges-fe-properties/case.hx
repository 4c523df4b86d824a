c The properties (406) of the solids and shells of an IGES file loaded by
c "igesfile": two hexahedra of the same modulus (type 1, one value) and
c density (type 5) share one material made from them, a third of another
c density takes a second; a quadrilateral of a modulus triple (1, 2, 3:
c anisotropic), a thickness of two layers (0.15), a material direction
c at 45 degrees to its first edge, a surface force of 10 in z (a pressure
c of 10 along its normal, +z) and a face pressure of -2, each of load
c case 1; a triangle of no property, of the option material and no
c thickness; a beam of a cross section (type 13) of one station. The
c NASTRAN deck shows the materials, the thickness, the pressures and the
c beam's section, the keyword deck the angle (*ELEMENT_SHELL_BETA) and,
c the option material defined for it, a part for each element.
igesfile props.igs
nastran
mof out.bdf
readmesh iges props.igs endpart
merge
write
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
mof out.k
write
end
