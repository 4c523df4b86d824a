$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
BEGIN BULK
MAT1*                  1   210000000000.                             0.3
*                  7850.
PSOLID*                1               1                                
*                                                  SMECH                
CHEXA          1       1       1       2       3       4       5       6
+              7       8
PELAS          2   250.0                
PELAS          3   100.0    0.02        
CELAS1         2       2       2       1       9       1
CELAS1         3       3       3       2       9       2
GRID*                  1                             0.0             0.0        
*                    0.0                                
GRID*                  2                              1.             0.0        
*                    0.0                                
GRID*                  3                              1.              1.        
*                    0.0                                
GRID*                  4                             0.0              1.        
*                    0.0                                
GRID*                  5                             0.0             0.0        
*                     1.                                
GRID*                  6                              1.             0.0        
*                     1.                                
GRID*                  7                              1.              1.        
*                     1.                                
GRID*                  8                             0.0              1.        
*                     1.                                
GRID*                  9                              2.             0.0        
*                    0.0                          654321
ENDDATA
