c The corner angles of a shell less 90 degrees ("orthogon"), signed: a
c unit square whose third corner is lifted by 1 has right angles at three
c corners and 60 degrees at the lifted one, so the values are 0, 0, -30, 0
c (mean -7.5, standard deviation 12.99).
block 1 2; 1 2; 1; 0 1; 0 1; 0
pa 2 2 1 xyz 1 1 1
mea 1 1 1 2 2 1 orthogon
endpart
end
