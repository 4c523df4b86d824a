c A failed NIKE3D option check at the control prompt: in error mode 2
c each input error hands the input to the terminal, which resumes the
c file. The checks that set the field to 0 (a step count, a time step, a
c thermal effects option, the memory, the IO buffer), those that keep
c the value read (the arc length words, the iterative solver), the value
c words that keep the field or set it to 0, a negative load curve of
c "ngrav", a word of LS-NIKE3D only; the last error ends the run
errmod 2
nikeopts
nstep -1
delt -0.5
teo -4
maxmem 101
iobuf -1
lstol -0.1
nunload -2
dispdir 4
arcl -1
mxitls -5
ictol -1
prlis 5
itpro 0
anal eigen
bwmo yes
nsmd newton
munload bfg
arclcm riks
lsolver pcg
ngrav 1 0 2 -1 3 0
imass 3
iplt -1
end
