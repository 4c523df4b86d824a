c element option 25 would lie past the material's record: refused
ansys
ansymats 1 stif45 ex 2.0e11 ; ko25 1 ;
