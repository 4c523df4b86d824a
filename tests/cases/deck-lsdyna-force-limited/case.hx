c The force-limited beam material (model 29) of the keyword deck, from
c the values typed: its first card (density, E, nu, damping, the flags and
c the softening factor), the two lists of "dept" (two rotations, then the
c moment curves 10 and 20), the curves, scales and moduli of the moments
c about s and about t (lps1, sfs1, lpt2 and ymt2 in their fields), and those
c of the axial force. The beams along the block's edge take it; the
c block's bricks a material of their own.
lsdyna keyword
mof limited.k
lcd 1 0 0 1 100 ;
lcd 2 0 0 1 200 ;
lcd 4 0 0 1 300 ;
lcd 10 0 0 1 10 ;
lcd 20 0 0 1 20 ;
lsdymats 1 29 beam e 2e5 pr 0.3 df 0.1 alco 1 bten 0 lpr 4 sfr 2 ymr 3 asoft 0.5 rho 7.8e-9
  dept 1 2 ; 10 20 ; lps1 1 sfs1 2 lpt2 2 ymt2 9 ;
lsdymats 2 1 struct e 2e5 pr 0.3 rho 7.8e-9 ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
mate 2
ibm 1 1 1 2 1 1 1 1 1 none csarea 0.01 1
endpart
merge
write
end
