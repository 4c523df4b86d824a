c "stif" must be followed by a digit from 1 to 9
ansys
ansymats 1 stif0 ex 2.0e11 ; ;
