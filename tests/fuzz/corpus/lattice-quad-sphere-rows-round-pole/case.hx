c a quadrilateral lattice on a sphere about (0, 1, 0) of radius 10 inside a
c circle drawn round its north cap, its row planes of normal (0, 0, 1), a
c leaning of 8 degrees from the sphere's normal at the centre: the rows ran
c round the pole, whose normal is the lattice normal, and every line past
c it met the cap a second time, so that the rows folded back over the cap;
c 20,000 overlapping faces that the quad mesher failed 2,432 times in 240 s.
c The lattice is refused where its lines fold, with one error and no file
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sphe 0 1 0 10
curd 1 lp3
7.254698359318055 0.0 6.882539626860707
5.129846405336718 5.129846405336717 6.882539626860707
4.442221562259206e-16 7.254698359318055 6.882539626860707
-5.129846405336717 5.129846405336718 6.882539626860707
-7.254698359318055 8.884443124518411e-16 6.882539626860707
-5.1298464053367185 -5.129846405336717 6.882539626860707
-1.3326664686777615e-15 -7.254698359318055 6.882539626860707
5.129846405336716 -5.1298464053367185 6.882539626860707
7.254698359318055 0.0 6.882539626860707
;;
lattice 2 1 0 1 90 0 0 6.882539626860707 0 0 1 1 1.0 1
endpart
merge
write
end
