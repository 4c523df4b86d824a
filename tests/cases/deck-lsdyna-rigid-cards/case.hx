c The rigid material's cards in the keyword deck: its constants, MADYMO
c coupling and rigid body, its alias; its constraints in the global system
c and in a local one; its output axes by two vectors or by a system's id;
c without any of them the alias its blanks, the constraints and axes zeros
lsdyna keyword
mof rigid.k
lsdymats 1 20 e 2e5 pr 0.3 rho 7.8e-9 nmad upel 3 coup undcoup mopt 2 alias Driver_Seat_Surface
  cmo con 4 7 lco df 1 0 0 0 1 0 ;
lsdymats 2 20 e 2e5 pr 0.3 rho 7.8e-9 nmad uppl 2 cmo spc 3 1 5 lco id 12 alias SEAT ;
lsdymats 3 20 e 2e5 pr 0.3 rho 7.8e-9 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 2 3 ;
mate 2
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 4 5 ;
mate 3
endpart
merge
write
end
