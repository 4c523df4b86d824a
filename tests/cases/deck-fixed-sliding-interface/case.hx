c A sliding interface between two blocks of 2 x 2 x 2 bricks, its slave
c side on the first block's face x = 1, its master side on the second's,
c and an automatic interface of no segments, written as a DYNA3D deck and
c as a fixed-format LS-DYNA deck: the DYNA3D deck writes both headers (the
c automatic one as type 12), the LS-DYNA deck a header for each (the
c automatic one not defined: an empty header of type 3), with its comment
c lines; both list 4 slave and 4 master segments after the headers, the
c interfaces counted on control card #5 field 8 (DYNA3D) and #4 field 2
c (LS-DYNA)
dyna3d
mof slide.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
sid 1 sl fric 0.2 ;
sid 2 auto ;
block 1 2 3; 1 2 3; 1 2 3; 0 0.5 1; 0 0.5 1; 0 0.5 1
si 3 1 1 3 3 3 1 s ;
endpart
block 1 2 3; 1 2 3; 1 2 3; 1 1.5 2; 0 0.5 1; 0 0.5 1
si 1 1 1 1 3 3 1 m ;
endpart
merge
stp 1e-6
write
lsdyna fixed
mof slide.dyn
write
end
