$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
BEGIN BULK
MAT1*                  1   206800000000.                             0.3
*                  7850.
PSHELL*                1               1        1.234567               1
CTRIA6         1       1       1       2       3       4       5       6
+       23.45678.2345678        2.3456783.456789
GRID*                  1                             0.0             0.0        
*                    0.0                                
GRID*                  2                           1.125             0.0        
*                    0.0                                
GRID*                  3                           1.125           1.375        
*                    0.0                                
GRID*                  4                          0.5625             0.0        
*                    0.0                                
GRID*                  5                           1.125          0.6875        
*                    0.0                                
GRID*                  6                          0.5625          0.6875        
*                    0.0                                
ENDDATA
