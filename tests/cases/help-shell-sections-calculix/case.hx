c The entries a user writing shells meets, printed by "help" without the
c interface, say that CalculiX reads no *SHELL GENERAL SECTION, the ABAQUS
c deck's card of the shells' thickness, and that the card renamed *SHELL
c SECTION serves it: the thickness words (th, thic), the embedded shells
c (esh), the aquad part, whose shells have none, and the ABAQUS code (the
c build before said it only in the entry of abaqmats).
help th
help thic
help esh
help aquad
help abaqus
end
