c The damping, harmonic, modal, transient, PSD, mode-combination and
c spectrum cards of an ANSYS deck of one brick: the single values, the
c comma-packed cards with their empty fields kept (HARFRQ with only an end
c frequency, HROPT with only a method, TINTP with only gamma), the FREQ and
c SV lines of a curve of 12 points (nine to a line), a curve of 25 points
c cut to 20 with a warning, a curve that does not exist (a warning and a
c FREQ line alone), then SVTYP and VDDAM.
ansys
mof dynamics.ans
ansymats 1 stif45 ex 2.0e11 ; prxy 0.3 ; ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
lcd 1 0 0 1 1 2 4 3 9 4 16 5 25 6 36 7 49 8 64 9 81 10 100 11 121 ;
lcd 2 0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11 12 12 13 13 14 14 15 15 16 16 17 17 18 18 19 19 20 20 21 21 22 22 23 23 24 24 ;
ansyopts
alphad 0.1
betad 0.002
dmprat 0.02
harfrq harfrqe 100 ;
hrexp 45
hropt method full ;
hrout reimky on clust yes mcont off ;
lvscale 2
mdamp 2 mdampv2 0.05 mdampv6 0.07 ;
modopt method lanb nmode 10 freqb 1 freqe 1000 prmode 5 nrmkey on cekey 1 ;
mxpand nmode 10 freqb 1 freqe 100 elcalc yes signif 0.001 ;
rigid uz rotx ;
subopt subsiz 8 npad 4 nperbk 6 numssi 100 nshift 5 strmck on jcgitr 12 ;
timint key on lab struc ;
tintp gamma 0.005 ;
trnopt method full maxmode 20 dmpkey modal minmode 2 ;
psdspl 1 0 10
psdunit 1 type accg gvalue 9.81 ;
psdwav 1 100 0 0
rock 0 0 0 0 0 1
sed 0 0 1
spopt stype sprs nmode 10 elcalc yes ;
srss signif 0.001 label disp ;
addam af 1 aa 2 ab 3 ac 4 ad 5 amin 6 ;
cqc disp signif 0.01 ;
dsum velo signif 0.02 td 2 ;
grp acel ;
nrlsum signif 0.2 ;
svfreq 1 0.02 2 0.05 3 0 ;
svtyp ksv 2 fact 1.5 ;
vddam vf 1 vabc 2 3 4 ;
;
write
end
