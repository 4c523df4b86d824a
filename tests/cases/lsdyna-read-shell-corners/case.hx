c Shells of an LS-DYNA deck whose corners' thicknesses differ (1, 2, 3
c and 4) are written in the ABAQUS deck, whose section holds one
c thickness, with their first corner's, and the deck says so; it was
c unsaid. The deck is read by meshio. The keyword deck, whose
c *ELEMENT_SHELL_THICKNESS holds four, writes the four corners back; the
c materials the read made are defined, so that it writes their parts.
readmesh lsdyna kw-shell-thickness-corners.k endpart
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom hl e 2.1e11 pr 0.3 rho 7800 ;
merge
abaqus
mof out.inp
write
lsdyna keyword
mof out.k
write
end
