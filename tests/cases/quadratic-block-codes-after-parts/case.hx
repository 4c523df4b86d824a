c A block of 20-node bricks written, after the parts were built, by the
c codes whose files are written of the blocks the part build makes: each
c says that it was given too late and writes nothing, as for 8-node
c bricks, where an empty file was written with NORMAL TERMINATION.
quadrati
block 1 3; 1 2; 1 2; 0 2; 0 1; 0 1
endpart
merge
autodyn
mof autodyn.deck
write
cfd_ace
mof cfd_ace.deck
write
crc
mof crc.deck
write
gridgen3
mof gridgen3.deck
write
iri
mof iri.deck
write
plot3d
mof plot3d.deck
write
refleqs
mof refleqs.deck
write
end
