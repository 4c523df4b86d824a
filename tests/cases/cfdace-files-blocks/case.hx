c The CFD-ACE files of two parts joined by a block-boundary interface: the
c PLOT3D grid with its blanking values (1 at the nodes of material-1
c cells) on the output file, and the boundary file of the two domains and
c their interfaces. The boundary file takes the first number whose name
c no file has, by an exclusive create: the user's "grid.000" stays, and
c the second "write" takes the next number again.
cfd_ace
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
bb 3 1 1 3 2 2 1 ;
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
bb 1 1 1 1 2 2 1 ;
endpart
merge
write
write
end
