c material numbers below 1 are refused before the material table grows
ansys
ansymats 0 stif45 ex 2.0e11 ; ;
