$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
BEGIN BULK
MAT1*                  1   200000000000.                             0.3
*
PSHELL*                1               1             0.1
CQUAD4         1       1       1       2       3       4                
GRID*                  1                             0.0             0.0        
*                    0.0                                
GRID*                  2                              1.             0.0        
*                    0.0                                
GRID*                  3                              1.              1.        
*                    0.0                                
GRID*                  4                             0.0              1.        
*                    0.0                                
ENDDATA
