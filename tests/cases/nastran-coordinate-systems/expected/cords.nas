$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
BEGIN BULK
GRID*                  1                              1.              3.        
*                     6.                                
GRID*                  2                              1.             0.0        
*          6.1232340E-17                                
GRID*                  3                   6.1232340E-17              1.        
*          6.1232340E-17                                
GRID*                  4                             0.0             0.0        
*                     1.                                
GRID*                  5                              5.              5.        
*                     5.                                
GRID*                  6                              5.              5.        
*                     6.                                
GRID*                  7                              6.              5.        
*                     5.                                
GRID*                  8                              7.              5.        
*                     5.                                
GRID*                  9                             0.0              2.        
*                    0.0                                
GRID*                 10                              1.        2.105573        
*               4.211146                                
ENDDATA
