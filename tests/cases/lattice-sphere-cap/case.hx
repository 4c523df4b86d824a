c A square lattice on the cap of a sphere of radius 10 inside a circle of
c radius 4 drawn on it (twelve chords)
lsdyna keyword
mof lat.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sphe 0 0 0 10
curd 1 lp3
4.0000 0.0000 9.1652
3.4641 2.0000 9.1652
2.0000 3.4641 9.1652
0.0000 4.0000 9.1652
-2.0000 3.4641 9.1652
-3.4641 2.0000 9.1652
-4.0000 0.0000 9.1652
-3.4641 -2.0000 9.1652
-2.0000 -3.4641 9.1652
-0.0000 -4.0000 9.1652
2.0000 -3.4641 9.1652
3.4641 -2.0000 9.1652
4.0000 -0.0000 9.1652
;;
lattice 2 0 0 1 90 0 0 10 1 0 0 1 1.0 0
endpart
merge
write
end
