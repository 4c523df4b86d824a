$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
$ Node set 6       
SET 1 = 1
BEGIN BULK
GRID*                  1                             0.0             0.0        
*                    0.0                                
ENDDATA
