igesfile f.igs
nurbsd 1 1 9223372036854775807 ;
