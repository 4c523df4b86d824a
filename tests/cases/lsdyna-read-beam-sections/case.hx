c The sections of LS-DYNA's *ELEMENT_BEAM_SECTION beams (their type and
c dimensions were named as not read): those of the model's LS-DYNA standard
c sections (SECTION_01 to SECTION_07, the dimensions D1 to D4) are beam
c section definitions of the beams, one for each type and dimensions,
c which the keyword deck writes back on its *ELEMENT_BEAM_SECTION cards and
c the ABAQUS deck as its I section (SECTION_01, the I-shape); a type the
c model holds none of (SECTION_09, a tube) is named as not read. meshio
c reads the ABAQUS deck. The material the read made is defined, so that
c the keyword deck writes its part.
readmesh lsdyna beams.k endpart
lsdymats 1 1 struct beam elfom hl e 2.1e11 pr 0.3 rho 7800 ;
merge
lsdyna keyword
mof out.k
write
abaqus
mof out.inp
write
end
