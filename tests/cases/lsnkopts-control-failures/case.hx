c A failed LS-NIKE3D option check at the control prompt: in error mode 2
c each input error hands the input to the terminal, which resumes the
c file. The checks that refuse the value, including a negative load
c curve and the real values of the penalty multiplier and the cycle
c count, the arc length checks that keep the value read, a value word
c left unchanged, the NIKE3D-only word "fixed"; the last error ends the
c run
errmod 2
lsnkopts
anal 4
nstep -1
lstol 0.96
islvdt 4
auto 3
imass -1
memsol 0
ioro 2
necho 4
n3decho 3
idynrst -2
penldc -1
penstab -0.5
ncycsp -0.5
dtroc 4
ndpt 0
ifdof 7
sclmax -1
dispnode -1
dispdir 4
munload bfg
bwmo new
fixed
xvel 4 -1
end
