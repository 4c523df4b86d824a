c The options of LS-DYNA's shell and beam keywords, each option's card
c read: a beam's orientation vector (the point it reaches from node 1,
c which the keyword deck gives a node), its end offsets (written back as
c *ELEMENT_BEAM_OFFSET), a shell's material angle (*ELEMENT_SHELL_BETA
c written back), the end releases of a beam (RT1 3 and RR1 2, written
c back: the translation's was left out, named), the section of _SECTION (a beam section definition of the
c model's LS-DYNA standard sections, written back as
c *ELEMENT_BEAM_SECTION); named as not read: the material system of
c _MCID, the end parts of _PID, the fifth value of _THICKNESS, the
c material axes of *ELEMENT_SOLID_ORTHO. An option the reader does not
c know is refused by name.
errmod 2
lsdyna keyword
mof out.k
readmesh lsdyna kw-beam-orientation.k endpart
readmesh lsdyna kw-beam-offset.k endpart
readmesh lsdyna kw-beam-section.k endpart
readmesh lsdyna kw-shell-mcid.k endpart
readmesh lsdyna kw-element-pid.k endpart
readmesh lsdyna kw-shell-beta.k endpart
readmesh lsdyna kw-beam-releases.k endpart
readmesh lsdyna kw-solid-ortho.k endpart
readmesh lsdyna composite.k endpart
