c The point masses of the keyword deck: one given moments of inertia about
c x, y and z (pm on node 9) and one of a new node given one about x alone
c (npm) are inertia elements of their masses and moments about the global
c axes, numbered after the mass elements of the masses given none (pm on
c node 1); the build before wrote them as masses alone, their moments
c dropped without a word.
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 thic 0.1 ;
block 1 3;1 3;1;0 2;0 2;0;
mate 1
endpart
merge
pm 9 2.5 ixx 1.2345678 iyy 2.3456789 izz 3.4567891 ;
pm 1 4.0 ;
npm 1 0 0 5 1.5 ixx 0.5 ;
mof masses.k
write
end
