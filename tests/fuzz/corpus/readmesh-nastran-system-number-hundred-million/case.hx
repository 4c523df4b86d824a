c a rectangular system numbered 99999999 on the second line of a deck: the
c reader kept its systems in a table by number, and sized it to a hundred
c million systems (13.6 GB) for the one; it keeps the systems the deck
c defines, by their numbers
nastran
mof out.bdf
readmesh nastran sys.bdf endpart
merge
write
end
